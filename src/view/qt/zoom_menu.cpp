#include "view/qt/zoom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "program/program_state.h"
#include "view/view_zoom.h"

namespace tarvelo::gui {

namespace {

QString ZoomText(const char* text) { return QCoreApplication::translate("ZoomMenu", text); }

// The ruler's units, in the order of rulerUnit.
const char* const kRulerUnits[] = {QT_TRANSLATE_NOOP("ZoomMenu", "Ninguna"), QT_TRANSLATE_NOOP("ZoomMenu", "Segundos"),
                                   QT_TRANSLATE_NOOP("ZoomMenu", "Milisegundos"),
                                   QT_TRANSLATE_NOOP("ZoomMenu", "Muestras")};

}  // namespace

std::vector<QAction*> FillViewMenu(QMenu& menu, ProgramState& state, std::function<int()> width) {
  std::vector<QAction*> items;
  auto add = [&](const char* name, const QString& caption, QList<QKeySequence> keys, std::function<void()> run) {
    auto* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, &menu, run);
    items.push_back(action);
  };
  auto step = [&state, width](ZoomStep s) { return [&state, width, s] { ZoomView(state, s, width()); }; };
  add("cm_Ampliar", QCoreApplication::translate("ZoomMenu", "Ampliar"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      step(ZoomStep::In));
  add("cm_Reducir", QCoreApplication::translate("ZoomMenu", "Reducir"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, step(ZoomStep::Out));
  add("cm_TamanoOriginal", QCoreApplication::translate("ZoomMenu", "Tamaño original"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
      step(ZoomStep::Original));
  add("cm_VerTodo", QCoreApplication::translate("ZoomMenu", "Ver todo"), {QKeySequence(Qt::CTRL | Qt::Key_F)}, step(ZoomStep::All));
  add("cm_AmpliarSeleccion", QCoreApplication::translate("ZoomMenu", "Ampliar la selección"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
      step(ZoomStep::Selection));
  menu.addSeparator();
  add("cm_AmpliarVertical", QCoreApplication::translate("ZoomMenu", "Ampliar verticalmente"), {},
      [&state] { SetVerticalZoom(state, state.view.verticalZoom * 2); });
  add("cm_ReducirVertical", QCoreApplication::translate("ZoomMenu", "Reducir verticalmente"), {},
      [&state] { SetVerticalZoom(state, state.view.verticalZoom / 2); });
  add("cm_AmplitudOriginal", QCoreApplication::translate("ZoomMenu", "Amplitud original"), {}, [&state] { SetVerticalZoom(state, 1); });
  menu.addSeparator();
  // The ruler's unit, one of four, and the amplitude scale.
  QMenu* ruler = menu.addMenu(QCoreApplication::translate("ZoomMenu", "Regla de tiempo"));
  ruler->setObjectName("MenuReglaDeTiempo");
  auto* units = new QActionGroup(ruler);
  for (int u = 0; u < 4; ++u) {
    QAction* action = ruler->addAction(ZoomText(kRulerUnits[u]));
    action->setObjectName(QString("cm_Regla%1").arg(u));
    action->setCheckable(true);
    action->setChecked(state.view.rulerUnit == u);
    units->addAction(action);
    QObject::connect(action, &QAction::triggered, &menu, [&state, u] {
      state.view.rulerUnit = u;
      state.host->Repaint();
    });
  }
  QAction* scale = menu.addAction(QCoreApplication::translate("ZoomMenu", "Escala de amplitud"));
  scale->setObjectName("cm_EscalaDeAmplitud");
  scale->setCheckable(true);
  QObject::connect(scale, &QAction::toggled, &menu, [&state](bool on) {
    state.view.showAmplitudeScale = on;
    state.host->Repaint();
  });
  return items;
}

bool ZoomByWheel(ProgramState& state, Qt::KeyboardModifiers modifiers, int delta, double x, int width) {
  if (!(modifiers & Qt::ControlModifier)) return false;
  if (modifiers & Qt::ShiftModifier) {
    if (!IsAudioBusy(state) && state.document.isOpen) VerticalZoomByWheel(state, delta);
  } else {
    ZoomViewByWheel(state, delta, x, width);
  }
  return true;
}

}  // namespace tarvelo::gui
