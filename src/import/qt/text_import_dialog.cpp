/*
 * Configures FormatTextDialog for importing: the constructor passes the window name, title,
 * starting format, text chooser, "importar.html" and example kind to the base, and adds no
 * behaviour itself.
 */
#include "import/qt/text_import_dialog.h"

#include "document/format_code.h"

namespace tarvelo::gui {

TFormFormatoRadioImportarSonido::TFormFormatoRadioImportarSonido(ProgramState& state, ChooseText chooseText,
                                                                 QWidget* parent)
    : FormatTextDialog(state, "FormFormatoRadioImportarSonido", tr("Importar sonido"),
                       EncodeFormatCode(1, 8, 11025), std::move(chooseText),
                       {QStringLiteral("importar.html"), ExampleKind::Import}, parent) {}

}  // namespace tarvelo::gui
