#pragma once

#include <QSize>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace tarvelo::gui {

// The buttons a dialog closes with, created as its children where they are called (the
// order of creation is the tab order). OK, "Aceptar", is the default button and calls the
// dialog's accept(); Cancel, "Cancelar", calls its reject(). Both are virtual, so a dialog's
// own checks run. Their tooltips name Enter and Escape.
QPushButton* MakeOkButton(QDialog& dialog, const char* objectName);
QPushButton* MakeCancelButton(QDialog& dialog, const char* objectName);
// "&Ayuda", which there is nothing to show for: created, never shown.
QPushButton* MakeHiddenHelpButton(QDialog& dialog, const char* objectName);

// The row at the foot of a dialog: a stretch, then the buttons, so that they sit on the right.
QHBoxLayout* ClosingButtonRow(std::initializer_list<QPushButton*> buttons);

// A translated title as much room in the title bar as its Spanish source has: the layout grows
// by what the title is wider than the source (nothing in Spanish, nor for a shorter title).
void KeepTitleRoom(QBoxLayout& layout, const QString& title, const char* spanish);

// Moves w so that its frame, title bar included, is centred on the primary screen's free area.
void CentreOnScreen(QWidget& w);

// Room for the window manager's frame and title around a window.
inline constexpr QSize kWindowFrameAllowance(16, 48);

// Before a window of the program's own first appears: centred on the window it belongs to
// and inside that screen's free area, made smaller where its size would not fit (a large
// scale factor makes the default sizes so). Once shown, where the user put it stands.
void PlaceOverOwner(QWidget& w);

}  // namespace tarvelo::gui
