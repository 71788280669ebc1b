#include "view/qt/zoom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

#include "program/program_state.h"
#include "view/view_zoom.h"

namespace tarvelo::gui {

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
  add("cm_Ampliar", "Ampliar", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      step(ZoomStep::In));
  add("cm_Reducir", "Reducir", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, step(ZoomStep::Out));
  add("cm_TamanoOriginal", QString::fromUtf8("Tamaño original"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
      step(ZoomStep::Original));
  add("cm_VerTodo", "Ver todo", {QKeySequence(Qt::CTRL | Qt::Key_F)}, step(ZoomStep::All));
  add("cm_AmpliarSeleccion", QString::fromUtf8("Ampliar la selección"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
      step(ZoomStep::Selection));
  menu.addSeparator();
  add("cm_AmpliarVertical", "Ampliar verticalmente", {},
      [&state] { SetVerticalZoom(state, state.view.verticalZoom * 2); });
  add("cm_ReducirVertical", "Reducir verticalmente", {},
      [&state] { SetVerticalZoom(state, state.view.verticalZoom / 2); });
  add("cm_AmplitudOriginal", "Amplitud original", {}, [&state] { SetVerticalZoom(state, 1); });
  menu.addSeparator();
  // The ruler's unit, one of four, and the amplitude scale.
  QMenu* ruler = menu.addMenu("Regla de tiempo");
  ruler->setObjectName("MenuReglaDeTiempo");
  auto* units = new QActionGroup(ruler);
  const char* unitNames[] = {"Ninguna", "Segundos", "Milisegundos", "Muestras"};
  for (int u = 0; u < 4; ++u) {
    QAction* action = ruler->addAction(QString::fromUtf8(unitNames[u]));
    action->setObjectName(QString("cm_Regla%1").arg(u));
    action->setCheckable(true);
    action->setChecked(state.view.rulerUnit == u);
    units->addAction(action);
    QObject::connect(action, &QAction::triggered, &menu, [&state, u] {
      state.view.rulerUnit = u;
      state.host->Repaint();
    });
  }
  QAction* scale = menu.addAction("Escala de amplitud");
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
