/*
 * Shows the partials table, the format and the envelope for editing and hands them to the program
 * state on confirmation. The cell texts live in one PartialGrid: the model reads and writes it for
 * the view, while paste, insert, delete, reset and examples change it directly and must then call
 * GridChanged so that the view repaints. ShowModal reloads the widgets from the state before each
 * showing. On the way back accept stores the settings first, then validates the table, and sets
 * accepted only when both pass.
 */
#include "synth/qt/partials_table_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "document/qt/help_buttons.h"
#include "analysis/qt/coefficient_graph_window.h"
#include "platform/qt/dialog_frame.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo::gui {

namespace {

// In pixels; the grid's fixed size below is computed from these two, so that whole rows and
// columns show.
constexpr int kDefaultColumnWidth = 80;
constexpr int kDefaultRowHeight = 20;

// The list's captions, translated where they are shown.
constexpr const char* kFormatNamesContext = "PartialsFormats";
// The position in this list is the format code itself: stereo adds 1, 16 bits add 2 and each step
// in sampling rate adds 4. So "22050 Hz, Estéreo, 16 bits" is 4 + 2 + 1 = 7. Reordering the
// entries would change the format that a chosen row stands for.
const char* const kFormatNames[] = {
    QT_TRANSLATE_NOOP("PartialsFormats", "11025 Hz, Mono, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "11025 Hz, Estéreo, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "11025 Hz, Mono, 16 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "11025 Hz, Estéreo, 16 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "22050 Hz, Mono, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "22050 Hz, Estéreo, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "22050 Hz, Mono, 16 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "22050 Hz, Estéreo, 16 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "44100 Hz, Mono, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "44100 Hz, Estéreo, 8 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "44100 Hz, Mono, 16 bits"),
    QT_TRANSLATE_NOOP("PartialsFormats", "44100 Hz, Estéreo, 16 bits"),
};

// Qt gives the main Enter key and the one on the numeric keypad different codes.
bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Enter in a cell's editor keeps the typed text and then moves as "Següent".
class EnterMovesDelegate : public QStyledItemDelegate {
 public:
  // The view is also the parent, which frees the delegate with it, as setItemDelegate takes no
  // ownership.
  EnterMovesDelegate(PartialsGridView* view) : QStyledItemDelegate(view), view_(view) {}

 protected:
  // Watches the cell editor's events before the editor sees them. Keys other than Enter go to the
  // base class, which keeps its usual handling of Tab and Escape.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      // The text must reach the model before the editor closes, or the typing would be lost.
      Q_EMIT commitData(editor);
      // NoHint keeps the view from choosing a next cell on its own; onEnter does the moving.
      Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
      if (view_->onEnter) view_->onEnter();
      // The key is used up here, so neither the editor nor the base class handles it a second
      // time.
      return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  PartialsGridView* view_;
};

}  // namespace

// A valid parent has no rows, as Qt expects of a table whose cells have no children.
int PartialGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kMaxPartials; }
int PartialGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Translates the model's 0-based index into the grid's 1-based rows: model row 0, column 1 is
// amplitude[1]. The index must be valid. The reference leads into the shared grid, so setData
// writes through it although the method is const.
std::string& PartialGridModel::Cell(const QModelIndex& index) const {
  const std::size_t row = std::size_t(index.row() + 1);
  return index.column() == 0 ? grid_.frequency[row] : grid_.amplitude[row];
}

// Display and edit roles give the same text, so an editor opens with exactly what the cell shows.
QVariant PartialGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return QString::fromStdString(Cell(index));
}

// Takes any text; whether it is a usable expression is decided later by ValidateTable.
bool PartialGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  Cell(index) = value.toString().toStdString();
  // Views repaint a cell only when told that it changed.
  Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags PartialGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Without the editable flag the view would open no editor, whatever its edit triggers.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant PartialGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row numbers start at 1, like the rows of PartialGrid and of the messages' GridValidation.
  if (orientation == Qt::Vertical) return QString::number(section + 1);
  return section == 0 ? tr("Frecuencia") : tr("Amplitud");
}

// To be called after grid_ was changed other than through setData; it reports the whole range from
// the first to the last cell as changed.
void PartialGridModel::GridChanged() { Q_EMIT dataChanged(index(0, 0), index(kMaxPartials - 1, 1)); }

// The delegate handles Enter while a cell is being edited, keyPressEvent while none is.
PartialsGridView::PartialsGridView(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new EnterMovesDelegate(this));
}

void PartialsGridView::keyPressEvent(QKeyEvent* event) {
  // Left to the base class, Enter would be passed on to the dialog and press its default button,
  // which starts the synthesis.
  if (IsEnter(event) && state() != QAbstractItemView::EditingState) {
    if (onEnter) onEnter();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// Builds the widgets once; the values in the boxes come from LoadFromRecords at each showing. The
// order matters in places: the grid is filled before the model is attached, and tooltips are set
// before they are copied into the accessible descriptions.
TFormTaulaDobleEntrada::TFormTaulaDobleEntrada(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("FormTaulaDobleEntrada");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(QString::fromStdString(MessageText(state_, kMessagePartialsCaption)));

  // FormCreate: the grid with its headers and row numbers; column 0 is 35 pixels narrower.
  FillPartialGrid(grid_, state_.partials);
  StringGridValorsNumerica = new PartialsGridView(this);
  StringGridValorsNumerica->setObjectName("StringGridValorsNumerica");
  // The model works on the dialog's own grid_, not on a copy, so both see the same texts.
  model_ = new PartialGridModel(grid_, StringGridValorsNumerica);
  StringGridValorsNumerica->setModel(model_);
  // Both ways of catching Enter end here, so the key does the same as the button.
  StringGridValorsNumerica->onEnter = [this] { BitBtnSeguentClick(); };
  StringGridValorsNumerica->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridValorsNumerica->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGridValorsNumerica->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed);
  StringGridValorsNumerica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGridValorsNumerica->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the table for the next widget instead of walking through its 1000 cells.
  StringGridValorsNumerica->setTabKeyNavigation(false);
  QHeaderView* rows = StringGridValorsNumerica->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(kDefaultRowHeight);
  rows->setMinimumSectionSize(kDefaultRowHeight);
  rows->setFixedWidth(kDefaultColumnWidth - 35);
  rows->setDefaultAlignment(Qt::AlignCenter);
  QHeaderView* columns = StringGridValorsNumerica->horizontalHeader();
  columns->setSectionResizeMode(QHeaderView::Fixed);
  columns->setDefaultSectionSize(kDefaultColumnWidth);
  columns->setFixedHeight(kDefaultRowHeight);
  const int frame = 2 * StringGridValorsNumerica->frameWidth();
  // Width is 45 for the row numbers, two columns of 80, the scroll bar and the frame. Height is 17
  // times 20: the header and 16 rows.
  StringGridValorsNumerica->setFixedSize(
      kDefaultColumnWidth - 35 + 2 * kDefaultColumnWidth + StringGridValorsNumerica->verticalScrollBar()->sizeHint().width() +
          frame,
      kDefaultRowHeight * 17 + frame);
  StringGridValorsNumerica->setCurrentIndex(model_->index(0, 0));

  ListBoxFormato = new QListWidget(this);
  ListBoxFormato->setObjectName("ListBoxFormato");
  for (const char* name : kFormatNames) ListBoxFormato->addItem(QCoreApplication::translate(kFormatNamesContext, name));
  // Room for the twelve formats without scrolling. The items must be added first, because the
  // height is measured on row 0.
  ListBoxFormato->setFixedHeight(12 * ListBoxFormato->sizeHintForRow(0) + 2 * ListBoxFormato->frameWidth());

  CheckBoxSonidoUniforme = new QCheckBox(tr("Sonido uniforme"), this);
  CheckBoxSonidoUniforme->setObjectName("CheckBoxSonidoUniforme");
  auto* times = new QGridLayout;
  auto edit = [&](const char* name, const QString& caption, int row) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    auto* label = new QLabel(caption, this);
    // name + 4 skips the prefix "Edit", so "EditAttack" gets the label "LabelAttack". A name
    // passed in must therefore begin with these four letters.
    label->setObjectName(QString("Label") + (name + 4));
    // The buddy is what makes the caption's Alt key move to the box.
    label->setBuddy(box);
    times->addWidget(label, row, 0);
    times->addWidget(box, row, 1);
    return box;
  };
  EditTiempo = edit("EditTiempo", tr("&Tiempo (milisegundos)"), 0);
  EditAttack = edit("EditAttack", tr("&Attack (ms.)"), 1);
  EditDecay = edit("EditDecay", tr("&Decay (ms.)"), 2);
  EditProporcoDecay = edit("EditProporcoDecay", tr("De&cay (%)"), 3);
  EditSustain = edit("EditSustain", tr("&Sustain (ms.)"), 4);
  EditRelease = edit("EditRelease", tr("&Release (ms.)"), 5);

  auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Otherwise a button with the focus would become the default one and take Enter from D'acord.
    b->setAutoDefault(false);
    return b;
  };
  BitBtnSeguent = button("BitBtnSeguent", tr("Següent"));
  BitBtnAnterior = button("BitBtnAnterior", tr("Anterior"));
  BitBtnInserir = button("BitBtnInserir", tr("Inserir"));
  BitBtnSuprimir = button("BitBtnSuprimir", tr("Suprimir"));
  BitBtnIniciar = button("BitBtnIniciar", tr("Iniciar"));
  BitBtnEnganxar = button("BitBtnEnganxar", tr("Enganxar"));
  BitBtnCopiar = button("BitBtnCopiar", tr("Copiar"));
  BitBtnGrafica = button("BitBtnGrafica", tr("Gràfica"));
  BitBtnDAcord = button("BitBtnDAcord", tr("D'acord"));
  // Enter outside the table presses this button, as the table keeps the key for itself.
  BitBtnDAcord->setDefault(true);
  BitBtnCancel = button("BitBtnCancel", tr("Cancel.lar"));
  // "A&juda" and "Ejemp&los": Alt+A is "&Attack (ms.)".
  BitBtnAjuda = MakeHelpButton(*this, "BitBtnAjuda", tr("A&juda"), QStringLiteral("parciales.html"));
  BitBtnEjemplos = MakeExamplesButton(*this, "BitBtnEjemplos", tr("Ejemp&los"), ExampleKind::Partials,
                                      [this](const ManualExample& e) { FillExample(e); }, state_.language);
  const std::pair<QWidget*, QString> tips[] = {
      {BitBtnSeguent, tr("Pasa a la celda siguiente (Intro)")},
      {BitBtnAnterior, tr("Vuelve a la celda anterior")},
      {BitBtnInserir, tr("Inserta una fila vacía en la fila actual")},
      {BitBtnSuprimir, tr("Borra la fila actual")},
      {BitBtnIniciar, tr("Pone 0 en todas las celdas")},
      {BitBtnEnganxar, tr("Pega la tabla del portapapeles: frecuencia, tabulador y amplitud en cada línea")},
      {BitBtnCopiar, tr("Copia la tabla al portapapeles")},
      {BitBtnGrafica, tr("Muestra la tabla como un gráfico de barras")},
      {BitBtnDAcord, tr("Sintetiza el sonido (Intro fuera de la tabla)")},
      {BitBtnCancel, tr("Cierra sin sintetizar (Esc)")},
      {StringGridValorsNumerica,
       tr("Frecuencia en Hz y amplitud en unidades de muestra de cada parcial; la tabla termina en una fila 0, 0")},
      {ListBoxFormato, tr("Frecuencia de muestreo, canales y bits del sonido")},
      {CheckBoxSonidoUniforme, tr("Amplitud constante durante el tiempo; sin marcar, la envolvente da forma al sonido")},
      {EditTiempo, tr("Duración de un sonido uniforme, en milisegundos (Alt+T)")},
      {EditAttack, tr("Subida de 0 a la amplitud completa, en milisegundos (Alt+A)")},
      {EditDecay, tr("Bajada hasta el nivel de sostenimiento, en milisegundos (Alt+D)")},
      {EditProporcoDecay, tr("Cuánto baja la amplitud durante el decay, en % (Alt+C)")},
      {EditSustain, tr("Tiempo en el nivel de sostenimiento, en milisegundos (Alt+S)")},
      {EditRelease, tr("Bajada final hasta 0, en milisegundos (Alt+R)")},
  };
  for (const auto& [widget, tip] : tips) widget->setToolTip(tip);
  // A table and a list tell assistive technology no tooltip: their descriptions say it.
  StringGridValorsNumerica->setAccessibleName(tr("Tabla de parciales"));
  // Reads back the tooltip, so it has to come after the loop that sets them.
  StringGridValorsNumerica->setAccessibleDescription(StringGridValorsNumerica->toolTip());
  ListBoxFormato->setAccessibleName(tr("Formato"));
  ListBoxFormato->setAccessibleDescription(ListBoxFormato->toolTip());
  connect(BitBtnSeguent, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnSeguentClick);
  connect(BitBtnAnterior, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnAnteriorClick);
  connect(BitBtnInserir, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnInserirClick);
  connect(BitBtnSuprimir, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnSuprimirClick);
  connect(BitBtnIniciar, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnIniciarClick);
  connect(BitBtnEnganxar, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnEnganxarClick);
  connect(BitBtnCopiar, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnCopiarClick);
  connect(BitBtnGrafica, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::BitBtnGraficaClick);
  // Goes to the overridden accept, which may refuse and keep the dialog open.
  connect(BitBtnDAcord, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &TFormTaulaDobleEntrada::reject);

  auto* settings = new QVBoxLayout;
  settings->addWidget(ListBoxFormato);
  settings->addWidget(CheckBoxSonidoUniforme);
  settings->addLayout(times);
  settings->addStretch();
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {BitBtnSeguent, BitBtnAnterior, BitBtnInserir, BitBtnSuprimir, BitBtnIniciar, BitBtnEnganxar,
                         BitBtnCopiar, BitBtnGrafica, BitBtnDAcord, BitBtnCancel, BitBtnAjuda, BitBtnEjemplos})
    buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(StringGridValorsNumerica, 0, Qt::AlignTop);
  layout->addLayout(settings);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Made once and reused each time the graph is asked for.
  graph_ = new TFormGraficaCoefcientesDeFourier(state_, this);
}

// Throws away what was left in the widgets by an earlier showing, cancelled edits included.
void TFormTaulaDobleEntrada::LoadFromRecords() {
  setWindowTitle(QString::fromStdString(MessageText(state_, kMessagePartialsCaption)));
  // The list has rows 0 to 11; a code outside them shows the nearest one, so 15 selects row 11.
  ListBoxFormato->setCurrentRow(std::clamp(state_.document.formatCode, 0, 11));
  const EnvelopeTexts texts = EnvelopeTextsOf(state_.envelope);
  // Same order as EnvelopeTextsOf, since text i goes into box i.
  QLineEdit* const boxes[] = {EditTiempo, EditAttack, EditDecay, EditProporcoDecay, EditSustain, EditRelease};
  for (std::size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(QString::fromStdString(texts[i]));
  CheckBoxSonidoUniforme->setChecked(state_.envelope.uniform);
  working_ = state_.partials;
  FillPartialGrid(grid_, working_);
  model_->GridChanged();
  // An acceptance from an earlier showing must not count for this one.
  accepted = false;
}

// Puts an example into the widgets only; the state changes when the user accepts or shows the
// graph. The text holds one partial per line, frequency TAB amplitude: "440 TAB 100, newline, 880
// TAB 50" fills rows 1 and 2 and puts "0" in the rows from 3 on.
void TFormTaulaDobleEntrada::FillExample(const ManualExample& e) {
  ListBoxFormato->setCurrentRow(e.format);
  EditTiempo->setText(QString::number(e.durationMs));
  // The example brings just a duration, which counts for uniform sounds only, so the envelope
  // boxes are left as they are.
  CheckBoxSonidoUniforme->setChecked(true);
  std::size_t row = 1;
  std::string_view rest = e.text;
  while (!rest.empty() && row <= std::size_t(kMaxPartials)) {
    const std::size_t end = rest.find('\n');
    // On a last line without a newline, end is npos and substr takes the whole rest.
    const std::string_view line = rest.substr(0, end);
    const std::size_t tab = line.find('\t');
    grid_.frequency[row] = std::string(line.substr(0, tab));
    grid_.amplitude[row] = tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
    ++row;
    // npos + 1 would wrap to 0 and read the last line again until the rows ran out, hence the
    // separate case.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  // The first "0"/"0" row ends the table, and the others remove texts of the table shown before.
  for (; row <= std::size_t(kMaxPartials); ++row) grid_.frequency[row] = grid_.amplitude[row] = "0";
  model_->GridChanged();
  SetCurrentCell({1, 1});
}

// Loads before showing, then blocks in exec until the dialog closes; the caller reads the outcome
// from accepted.
void TFormTaulaDobleEntrada::ShowModal() {
  LoadFromRecords();
  adjustSize();
  CentreOnScreen(*this);
  exec();
}

GridCell TFormTaulaDobleEntrada::CurrentCell() const {
  const QModelIndex index = StringGridValorsNumerica->currentIndex();
  // With no current cell the default GridCell stands in, row 1, column 1.
  if (!index.isValid()) return {};
  return {index.row() + 1, index.column() + 1};
}

void TFormTaulaDobleEntrada::SetCurrentCell(GridCell cell) {
  // Turns the 1-based cell back into model indexes, the reverse of CurrentCell.
  const QModelIndex index = model_->index(cell.row - 1, cell.column - 1);
  StringGridValorsNumerica->setCurrentIndex(index);
  StringGridValorsNumerica->scrollTo(index);
}

std::string TFormTaulaDobleEntrada::CellText(int row, int column) const {
  if (row < 1 || row > kMaxPartials) return {};
  // Any column other than 1 reads the amplitude.
  return column == 1 ? grid_.frequency[std::size_t(row)] : grid_.amplitude[std::size_t(row)];
}

void TFormTaulaDobleEntrada::SetCellText(int row, int column, const std::string& text) {
  // Goes through the model, so the view is told without a call to GridChanged.
  model_->setData(model_->index(row - 1, column - 1), QString::fromStdString(text), Qt::EditRole);
}

void TFormTaulaDobleEntrada::FocusGrid() { StringGridValorsNumerica->setFocus(); }

// Serves the button and Enter in the grid. The focus goes back to the grid so that typing can
// continue in the new cell.
void TFormTaulaDobleEntrada::BitBtnSeguentClick() {
  SetCurrentCell(NextGridCell(CurrentCell()));
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnAnteriorClick() {
  SetCurrentCell(PreviousGridCell(CurrentCell()));
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnInserirClick() {
  const int row = CurrentCell().row;
  // On the last row InsertGridRow changes nothing, and the calls after it just select that row's
  // frequency.
  InsertGridRow(grid_, row);
  model_->GridChanged();
  SetCurrentCell({row, 1});
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnSuprimirClick() {
  const int row = CurrentCell().row;
  DeleteGridRow(grid_, row);
  model_->GridChanged();
  // The selection stays on the same row number, which now holds the row that followed, so repeated
  // clicks delete one row after another.
  SetCurrentCell({row, 1});
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnIniciarClick() {
  if (AskPartialsQuestion(state_, kMessageResetQuestion)) {
    FillGridWithZeros(grid_);
    model_->GridChanged();
  }
  // Happens after a No as well; only the filling depends on the answer.
  SetCurrentCell({1, 1});
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnCopiarClick() {
  const std::string text = PartialGridCopyText(grid_);
  // An empty grid leaves the clipboard's present content alone.
  if (!text.empty())
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
  FocusGrid();
}

void TFormTaulaDobleEntrada::BitBtnEnganxarClick() {
  // Asked before the clipboard is looked at, since pasting overwrites rows and cannot be undone
  // here.
  if (!AskPartialsQuestion(state_, kMessagePasteQuestion)) {
    FocusGrid();
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr || !data->hasText()) {
    ShowPartialsMessage(state_, kMessageNoClipboardText);
    return;
  }
  // The row returned follows the last used one, or is row 500 when that is in use, so it can
  // always be selected.
  const int row = PastePartialGridText(grid_, data->text().toStdString());
  model_->GridChanged();
  SetCurrentCell({row, 1});
  FocusGrid();
}

// Fills working_ from the grid and copies it to state_.partials only if every row read passes. On
// failure the message is shown and the state's table stays as it was.
bool TFormTaulaDobleEntrada::ValidateTable() {
  const GridValidation v = ValidatePartialGrid(state_, grid_, working_, state_.partials);
  if (v.message == 0) return true;
  // Column 0 means that the message concerns no single cell, and the selection stays where it is.
  if (v.column != 0) SetCurrentCell({v.row, v.column});
  ShowPartialsMessage(state_, v.message);
  FocusGrid();
  return false;
}

void TFormTaulaDobleEntrada::BitBtnGraficaClick() {
  // Draws working_, which ValidateTable has just filled from the grid. A table that passes is in
  // state_.partials from here on, whether or not the dialog is accepted later.
  if (ValidateTable()) graph_->ShowModal(working_);
  FocusGrid();
}

void TFormTaulaDobleEntrada::accept() {
  const EnvelopeTexts texts = {EditTiempo->text().toStdString(),        EditAttack->text().toStdString(),
                               EditDecay->text().toStdString(),         EditProporcoDecay->text().toStdString(),
                               EditSustain->text().toStdString(),       EditRelease->text().toStdString()};
  // currentRow is -1 when nothing is selected, which becomes code 0.
  const int code = std::max(0, ListBoxFormato->currentRow());
  const int message = AcceptPartialsSettings(state_, code, texts, CheckBoxSonidoUniforme->isChecked());
  if (message == kMessageNotAnInteger) return;  // the conversion error ends the handler there
  // The times add up to nothing and the error box was already shown; the dialog stays open for
  // another try.
  if (message != 0) {
    FocusGrid();
    return;
  }
  // Format and times are stored by now, even if the table is refused here.
  if (!ValidateTable()) return;
  accepted = true;
  // The base class closes the dialog and ends exec; the returns above skip it and so keep the
  // dialog open.
  QDialog::accept();
}

}  // namespace tarvelo::gui
