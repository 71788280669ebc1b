#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tarvelo::gui {

namespace {

constexpr const char* kGraphicProperty = "tarveloGraphic";

// Widgets marked as graphics get the role of one; every other object is left to Qt.
QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->property(kGraphicProperty).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

void NameForAssistance(QWidget& widget, const QString& name, const QString& description) {
  widget.setAccessibleName(name);
  widget.setAccessibleDescription(description);
}

void NameAsGraphic(QWidget& widget, const QString& name, const QString& description) {
  static const bool installed = [] {
    QAccessible::installFactory(GraphicFactory);
    return true;
  }();
  (void)installed;
  widget.setProperty(kGraphicProperty, true);
  NameForAssistance(widget, name, description);
}

}  // namespace tarvelo::gui
