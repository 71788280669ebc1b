/*
 * Links dialogs to the manual without knowing the window that shows it. A walk up the parent chain
 * looks for a widget whose meta-object has the expected method and calls it by name. The help
 * button sends both its click and F1 down that path, while the examples button builds a menu from
 * the manual's examples and hands the chosen one to the dialog's callback.
 */
#include "document/qt/help_buttons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace tarvelo::gui {

bool OpenHelpPage(QWidget& from, const QString& page) {
  // By name, so that a dialog needs nothing of the window that owns the manual.
  for (QWidget* w = &from; w != nullptr; w = w->parentWidget()) {
    // The first widget with the method ends the walk, and the result is then that of the call
    // itself.
    if (w->metaObject()->indexOfMethod("ShowHelpPage(QString)") >= 0)
      return QMetaObject::invokeMethod(w, "ShowHelpPage", Q_ARG(QString, page));
  }
  return false;
}

QPushButton* MakeHelpButton(QWidget& dialog, const char* objectName, const QString& caption, const QString& page) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(objectName);
  // In a QDialog a push button is auto-default, so Enter could otherwise press this one.
  button->setAutoDefault(false);
  button->setToolTip(QCoreApplication::translate("HelpButtons", "Abre la página del manual sobre este cuadro (F1)"));
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, page] { OpenHelpPage(dialog, page); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  // Going through click() makes F1 do nothing while the button is disabled.
  QObject::connect(f1, &QShortcut::activated, button, &QPushButton::click);
  return button;
}

QPushButton* MakeExamplesButton(QWidget& dialog, const char* objectName, const QString& caption, ExampleKind kind,
                                std::function<void(const ManualExample&)> fill, Language language) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  button->setToolTip(
      QCoreApplication::translate("HelpButtons", "Llena el cuadro con un ejemplo preparado, que se puede cambiar antes de aceptar"));
  auto* menu = new QMenu(button);
  menu->setObjectName(QString(objectName) + "Menu");
  for (const ManualExample* example : ManualExamplesOf(kind)) {
    if (!example->inMenu) continue;
    QAction* action = menu->addAction(QString::fromStdString(ManualExampleTitle(*example, language)));
    action->setObjectName(QString::fromStdString(example->id));
    // Each action copies fill but keeps only a pointer to the example, which must outlive the
    // menu.
    QObject::connect(action, &QAction::triggered, button, [fill, example] { fill(*example); });
  }
  button->setMenu(menu);
  return button;
}

}  // namespace tarvelo::gui
