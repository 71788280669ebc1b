/*
 * Configures the shared format-and-text dialog for scores: the constructor hands the base its
 * title, first format and example, and adds no behaviour of its own.
 */
#include "score/qt/score_import_dialog.h"

#include "document/format_code.h"

namespace tarvelo::gui {

TFormFormatoRadioImportarPartitura::TFormFormatoRadioImportarPartitura(ProgramState& state, ChooseText chooseText,
                                                                       QWidget* parent)
    : FormatTextDialog(state, "FormFormatoRadioImportarPartitura", tr("Importar Partitura"),
                       EncodeFormatCode(1, 16, 44100), std::move(chooseText),
                       {QStringLiteral("partitura.html"), ExampleKind::Score}, parent) {}

}  // namespace tarvelo::gui
