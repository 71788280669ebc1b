#pragma once

#include <QString>

class QWidget;

namespace tarvelo::gui {

// What assistive technology says of a control that shows no caption of its own (a box without
// a label, a list, a table): its name, and what it is for.
void NameForAssistance(QWidget& widget, const QString& name, const QString& description);

// A picture drawn by the program (a waveform, a graph, a spectrum): named and described, and
// presented as a graphic rather than as a plain pane.
void NameAsGraphic(QWidget& widget, const QString& name, const QString& description);

}  // namespace tarvelo::gui
