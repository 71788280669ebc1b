#pragma once

#include <QString>
#include <functional>

#include "program/manual_examples.h"

class QPushButton;
class QWidget;

namespace tarvelo::gui {

// A dialog's help button: a click, or F1 anywhere in the dialog, opens page of the manual in
// the help window that the nearest window above it offers (the main window's slot
// ShowHelpPage). The tooltip names the key.
QPushButton* MakeHelpButton(QWidget& dialog, const char* objectName, const QString& caption, const QString& page);
// The same step without a button: false when no window above offers the manual.
bool OpenHelpPage(QWidget& from, const QString& page);

// "Ejemplos": a button whose menu lists the examples of a kind by their titles; picking one
// hands it to fill, which puts it into the dialog's boxes. The titles in the language.
QPushButton* MakeExamplesButton(QWidget& dialog, const char* objectName, const QString& caption, ExampleKind kind,
                                std::function<void(const ManualExample&)> fill, Language language = Language::Spanish);

}  // namespace tarvelo::gui
