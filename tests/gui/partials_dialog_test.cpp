// The partials dialog: its first showing, each button, the clipboard, the checks of
// "D'acord" and what a cancel keeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "analysis/qt/coefficient_graph_window.h"
#include "gui_session.h"
#include "modal_helpers.h"
#include "synth/qt/partial_synthesis_flow.h"
#include "synth/qt/partials_table_dialog.h"

namespace tarvelo::test {
namespace {

using gui::TFormTaulaDobleEntrada;

// Exercises the partials dialog against real session records, mostly without a modal loop: a
// DialogSession loads and shows it, a test types into cells or clicks buttons, then reads back
// cells, cursor, focus, boxes and records. Cells are addressed from row 1 and column 1, while the
// Qt model below them counts from 0. Box answers must be queued before the click that asks.
// Accepting evaluates the cells and then reads the times, and some of what it stores survives a
// refusal. The caption is shared by the window title and the dialog's message boxes.
const char* const kCaption = "Síntesis de un sonido mediante su contenido armónico";

// A session with its dialog filled from the records and shown (not modal), so focus is real.
struct DialogSession {
  // The reference is bound from s, so s has to be declared before dialog: members are initialised
  // in declaration order, whatever the initialiser list says.
  DialogSession() : dialog(gui::PartialsDialog(s.state, s.window.get())) {
    dialog.LoadFromRecords();
    dialog.show();
  }
  // The dialog is only referenced, not owned, so it is hidden here while the session it works on
  // still exists; s is destroyed after this body.
  ~DialogSession() { dialog.hide(); }
  // Rows 1.. hold the given cells; the rest keep what they had.
  void Type(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      dialog.SetCellText(int(r + 1), 1, rows[r].first);
      dialog.SetCellText(int(r + 1), 2, rows[r].second);
    }
  }
  // Texts come in the order the boxes were shown, so back() is the latest one.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : s.services.boxes) texts.push_back(b.text);
    return texts;
  }
  // Asks the dialog which child holds its focus rather than asking the grid with hasFocus(), so
  // the answer does not depend on the window being the active one.
  bool GridHasFocus() const { return dialog.focusWidget() == dialog.StringGridValorsNumerica; }

  GuiSession s;
  TFormTaulaDobleEntrada& dialog;
};

TEST(PartialsDialog, FirstShowing) {
  DialogSession d;
  TFormTaulaDobleEntrada& g = d.dialog;
  EXPECT_EQ(g.windowTitle().toStdString(), kCaption);
  EXPECT_FALSE(g.accepted);
  QAbstractItemModel* model = g.StringGridValorsNumerica->model();
  // The size is asserted, not just expected, because the loop below reads all 500 rows.
  ASSERT_EQ(model->rowCount(), 500);
  ASSERT_EQ(model->columnCount(), 2);
  for (int r = 1; r <= 500; ++r) {
    ASSERT_EQ(g.CellText(r, 1), "0") << r;
    ASSERT_EQ(g.CellText(r, 2), "0") << r;
    ASSERT_EQ(model->headerData(r - 1, Qt::Vertical).toString(), QString::number(r));
  }
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Frecuencia");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Amplitud");
  EXPECT_EQ(g.StringGridValorsNumerica->verticalHeader()->width(), 45);
  EXPECT_EQ(g.StringGridValorsNumerica->horizontalHeader()->sectionSize(0), 80);
  EXPECT_EQ(g.StringGridValorsNumerica->verticalHeader()->sectionSize(0), 20);

  // The position is the format code: four entries per rate, with 16 bits adding 2 and stereo
  // adding 1. Code 10 is 2 * 4 + 2, so 44100 Hz, mono, 16 bits.
  const char* formats[] = {
      "11025 Hz, Mono, 8 bits",  "11025 Hz, Estéreo, 8 bits",  "11025 Hz, Mono, 16 bits",  "11025 Hz, Estéreo, 16 bits",
      "22050 Hz, Mono, 8 bits",  "22050 Hz, Estéreo, 8 bits",  "22050 Hz, Mono, 16 bits",  "22050 Hz, Estéreo, 16 bits",
      "44100 Hz, Mono, 8 bits",  "44100 Hz, Estéreo, 8 bits",  "44100 Hz, Mono, 16 bits",  "44100 Hz, Estéreo, 16 bits"};
  ASSERT_EQ(g.ListBoxFormato->count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g.ListBoxFormato->item(i)->text().toStdString(), formats[i]);
  EXPECT_EQ(g.ListBoxFormato->currentRow(), 0);

  EXPECT_EQ(g.CheckBoxSonidoUniforme->text(), "Sonido uniforme");
  EXPECT_TRUE(g.CheckBoxSonidoUniforme->isChecked());
  struct Field {
    QLineEdit* box;
    const char* label;
    const char* text;
  } fields[] = {{g.EditTiempo, "&Tiempo (milisegundos)", "500"}, {g.EditAttack, "&Attack (ms.)", "0"},
                {g.EditDecay, "&Decay (ms.)", "0"},              {g.EditProporcoDecay, "De&cay (%)", "0"},
                {g.EditSustain, "&Sustain (ms.)", "0"},          {g.EditRelease, "&Release (ms.)", "0"}};
  for (const Field& f : fields) {
    EXPECT_EQ(f.box->text().toStdString(), f.text) << f.label;
    bool labelled = false;
    // The label is found through its buddy, which is also what makes its Alt shortcut jump to the
    // right field; a correct text beside the wrong box would fail.
    for (QLabel* label : g.findChildren<QLabel*>())
      if (label->buddy() == f.box) labelled = label->text().toStdString() == f.label;
    EXPECT_TRUE(labelled) << f.label;
  }

  // The buttons down the right side, in order; help hidden, "D'acord" the default.
  const char* captions[] = {"Següent", "Anterior", "Inserir",  "Suprimir",   "Iniciar",
                            "Enganxar", "Copiar",  "Gràfica", "D'acord", "Cancel.lar"};
  QPushButton* buttons[] = {g.BitBtnSeguent, g.BitBtnAnterior, g.BitBtnInserir, g.BitBtnSuprimir, g.BitBtnIniciar,
                            g.BitBtnEnganxar, g.BitBtnCopiar, g.BitBtnGrafica, g.BitBtnDAcord, g.BitBtnCancel};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(buttons[i]->text().toStdString(), captions[i]);
    EXPECT_TRUE(buttons[i]->isVisible());
    if (i > 0) EXPECT_GT(buttons[i]->y(), buttons[i - 1]->y()) << captions[i];
  }
  EXPECT_GT(g.BitBtnSeguent->x(), g.StringGridValorsNumerica->x() + g.StringGridValorsNumerica->width());
  EXPECT_TRUE(g.BitBtnDAcord->isDefault());
  // The help button opens the manual; Alt+A stays "&Attack (ms.)".
  EXPECT_EQ(g.BitBtnAjuda->text(), "A&juda");
  EXPECT_TRUE(g.BitBtnAjuda->isVisible());
}

TEST(PartialsDialog, ShowingTakesTheRecords) {
  DialogSession d;
  d.s.state.document.formatCode = 7;
  // The first value is the uniform flag, the second the duration shown in EditTiempo, the last the
  // release. A negative time is shown as it is.
  d.s.state.envelope = {false, 1234, 10, 20, 30, 40, -50};
  d.s.state.partials.frequency[1] = 440.5;
  d.s.state.partials.amplitude[1] = 1.0 / 3;
  // The record arrays are indexed from 1 like the grid rows, so 500 is a valid index. The count is
  // left at 0 here, yet rows 1 and 500 must both show their values: loading does not stop at the
  // count.
  d.s.state.partials.frequency[500] = -2;
  d.dialog.SetCellText(2, 1, "typed");
  // Set by hand so that the check at the end proves loading clears an old acceptance.
  d.dialog.accepted = true;
  d.dialog.LoadFromRecords();
  EXPECT_EQ(d.dialog.ListBoxFormato->currentRow(), 7);
  EXPECT_FALSE(d.dialog.CheckBoxSonidoUniforme->isChecked());
  EXPECT_EQ(d.dialog.EditTiempo->text(), "1234");
  EXPECT_EQ(d.dialog.EditRelease->text(), "-50");
  EXPECT_EQ(d.dialog.CellText(1, 1), "440,5");
  // Numbers are written with a decimal comma and six significant digits, so 1/3 becomes 0,333333.
  EXPECT_EQ(d.dialog.CellText(1, 2), "0,333333");
  EXPECT_EQ(d.dialog.CellText(2, 1), "0");
  EXPECT_EQ(d.dialog.CellText(500, 1), "-2");
  EXPECT_FALSE(d.dialog.accepted);
}

TEST(PartialsDialog, MovingButtonsAndEnter) {

  // Enter must move like the next button, both on the grid itself and inside an open cell editor.
  // The moves run through column 1, column 2, then the next row, and stop at the first and last
  // cells instead of wrapping.
  enum Action { Next, Previous, EnterKey, EnterInEditor };
  struct Row {
    Action action;
    GridCell from, to;
  } rows[] = {
      {Next, {1, 1}, {1, 2}},          {Next, {1, 2}, {2, 1}},          {Next, {500, 1}, {500, 2}},
      {Next, {500, 2}, {500, 2}},      {Previous, {3, 2}, {3, 1}},      {Previous, {3, 1}, {2, 2}},
      {Previous, {1, 1}, {1, 1}},      {EnterKey, {7, 1}, {7, 2}},      {EnterKey, {7, 2}, {8, 1}},
      {EnterInEditor, {4, 2}, {5, 1}},
  };
  for (const Row& row : rows) {
    // A new session for each case keeps cells, cursor and focus of one move from leaking into the
    // next.
    DialogSession d;
    d.dialog.SetCurrentCell(row.from);
    switch (row.action) {
      case Next:
        d.dialog.BitBtnSeguent->click();
        break;
      case Previous:
        d.dialog.BitBtnAnterior->click();
        break;
      case EnterKey:
        QTest::keyClick(d.dialog.StringGridValorsNumerica, Qt::Key_Return);
        break;
      case EnterInEditor: {
        auto* view = d.dialog.StringGridValorsNumerica;
        // Opens the editor on the cell chosen above, {4, 2}. Qt creates it as a child of the
        // viewport, which is where it is looked up.
        view->edit(view->currentIndex());
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText("2*220");
        // The keypad Enter is used here and the main Return key above, so both key codes are
        // covered.
        QTest::keyClick(editor, Qt::Key_Enter);
        EXPECT_EQ(d.dialog.CellText(4, 2), "2*220") << "the typed text is kept";
        break;
      }
    }
    EXPECT_EQ(d.dialog.CurrentCell(), row.to) << row.from.row << ',' << row.from.column;
    EXPECT_TRUE(d.dialog.isVisible()) << "Enter is no click on the default button";
    EXPECT_TRUE(d.GridHasFocus());
  }
}

TEST(PartialsDialog, InsertDeleteAndReset) {
  DialogSession d;
  d.Type({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  // Marks the last two rows to show what falls off the end: inserting at row 2 moves row 499 to
  // 500 and drops "last".
  d.dialog.SetCellText(500, 1, "last");
  d.dialog.SetCellText(499, 1, "before last");
  d.dialog.SetCurrentCell({2, 2});
  d.dialog.BitBtnInserir->click();
  EXPECT_EQ(d.dialog.CellText(2, 1), "");
  EXPECT_EQ(d.dialog.CellText(2, 2), "");
  EXPECT_EQ(d.dialog.CellText(3, 1), "2");
  EXPECT_EQ(d.dialog.CellText(4, 2), "30");
  EXPECT_EQ(d.dialog.CellText(500, 1), "before last") << "the old row 500 is lost";
  // The cursor stood in column 2; inserting keeps the row but goes back to column 1.
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{2, 1}));
  EXPECT_TRUE(d.GridHasFocus());

  // Deleting moves the rows below up by one and leaves row 500 empty, not "0". It undoes the
  // insertion except for the row that was pushed out.
  d.dialog.BitBtnSuprimir->click();
  EXPECT_EQ(d.dialog.CellText(2, 1), "2");
  EXPECT_EQ(d.dialog.CellText(499, 1), "before last");
  EXPECT_EQ(d.dialog.CellText(500, 1), "");

  d.dialog.SetCellText(500, 1, "x");
  d.dialog.SetCellText(500, 2, "y");
  d.dialog.SetCurrentCell({500, 2});
  d.dialog.BitBtnInserir->click();
  EXPECT_EQ(d.dialog.CellText(500, 1), "x") << "Inserir on row 500 changes nothing";
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{500, 1}));
  d.dialog.BitBtnSuprimir->click();
  EXPECT_EQ(d.dialog.CellText(500, 1), "") << "Suprimir on row 500 empties it";
  EXPECT_EQ(d.dialog.CellText(500, 2), "");

  // Iniciar: No keeps the grid, Yes writes "0" everywhere; both go to row 1, column 1.
  for (BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
    // Boxes are cleared on each pass so the count of 1 belongs to this click. No has to come
    // first, since Yes wipes the texts that the No pass checks.
    d.s.services.boxes.clear();
    d.s.services.answers = {answer};
    d.dialog.SetCurrentCell({3, 2});
    d.dialog.BitBtnIniciar->click();
    ASSERT_EQ(d.s.services.boxes.size(), 1u);
    EXPECT_EQ(d.s.services.boxes[0].kind, BoxKind::YesNo);
    EXPECT_EQ(d.s.services.boxes[0].title, kCaption);
    EXPECT_EQ(d.s.services.boxes[0].text, "¿Estás seguro que quieres sborrar todos los datos?");
    EXPECT_EQ(d.dialog.CellText(2, 1), answer == BoxAnswer::Yes ? "0" : "2");
    EXPECT_EQ(d.dialog.CellText(500, 2), answer == BoxAnswer::Yes ? "0" : "");
    EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{1, 1}));
    EXPECT_TRUE(d.GridHasFocus());
  }
}

TEST(PartialsDialog, CopyAndPasteThroughTheClipboard) {
  DialogSession d;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Rows 4.. empty, so the copy ends at row 3, whose "0" counts as used.
  for (int r = 1; r <= 500; ++r) d.dialog.SetCellText(r, 1, ""), d.dialog.SetCellText(r, 2, "");
  d.Type({{"440", "100"}, {"2*220", ""}, {"0", ""}});
  clipboard->setText("untouched");
  d.dialog.BitBtnCopiar->click();
  // Columns are split by a tab and each row ends in CR LF. The cell text is copied as typed, so
  // the formula stays 2*220 and is not replaced by 440.
  EXPECT_EQ(clipboard->text().toStdString(), "440\t100\r\n2*220\t\r\n0\t\r\n");
  EXPECT_TRUE(d.GridHasFocus());

  // An empty grid copies nothing.
  for (int r = 1; r <= 3; ++r) d.dialog.SetCellText(r, 1, ""), d.dialog.SetCellText(r, 2, "");
  d.dialog.BitBtnCopiar->click();
  // The clipboard still holds the earlier copy: with no used row it is left alone, not set to an
  // empty text.
  EXPECT_EQ(clipboard->text().toStdString(), "440\t100\r\n2*220\t\r\n0\t\r\n");

  // Pasting the copied text restores the grid; the cursor goes below the last used row.
  d.s.services.answers = {BoxAnswer::Yes};
  d.dialog.BitBtnEnganxar->click();
  ASSERT_EQ(d.s.services.boxes.size(), 1u);
  EXPECT_EQ(d.s.services.boxes[0].kind, BoxKind::YesNo);
  EXPECT_EQ(d.s.services.boxes[0].title, kCaption);
  EXPECT_EQ(d.s.services.boxes[0].text,
            "¿Estás seguro que quieres pegar los datos del clipboard? Los datos actuales se perderán.");
  EXPECT_EQ(d.dialog.CellText(1, 1), "440");
  EXPECT_EQ(d.dialog.CellText(2, 1), "2*220");
  EXPECT_EQ(d.dialog.CellText(2, 2), "");
  EXPECT_EQ(d.dialog.CellText(3, 1), "0");
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{4, 1}));
  EXPECT_TRUE(d.GridHasFocus());

  // No: nothing pasted.
  clipboard->setText("1\t2\r\n");
  d.s.services.answers = {BoxAnswer::No};
  // A cell away from row 1 and from the row below the data, so a cursor moved by the refused paste
  // would show.
  d.dialog.SetCurrentCell({9, 2});
  d.dialog.BitBtnEnganxar->click();
  EXPECT_EQ(d.dialog.CellText(1, 1), "440");
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{9, 2}));
  EXPECT_TRUE(d.GridHasFocus());
}

TEST(PartialsDialog, OneValuePerLinePasteThenValidation) {
  DialogSession d;
  QGuiApplication::clipboard()->setText("100\r\n0,5\r\n200\r\n0,25\r\n");
  d.dialog.SetCellText(6, 1, "kept");
  d.s.services.answers = {BoxAnswer::Yes};
  d.dialog.BitBtnEnganxar->click();
  EXPECT_EQ(d.dialog.CellText(1, 1), "100");
  EXPECT_EQ(d.dialog.CellText(1, 2), "0,5");
  EXPECT_EQ(d.dialog.CellText(2, 1), "200");
  EXPECT_EQ(d.dialog.CellText(2, 2), "0,25");
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(d.dialog.CellText(r, 1) + d.dialog.CellText(r, 2), "") << r;
  EXPECT_EQ(d.dialog.CellText(6, 1), "kept") << "rows after L + 1 keep their texts";
  EXPECT_EQ(d.dialog.CellText(500, 2), "0");
  // The untouched "0" in row 500 counts as used, and as there is no row 501 the cursor stays on
  // 500.
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{500, 1})) << "row 500 is the last used one";

  // Row 3 is now empty, which is not the same as the "0", "0" that ends the table, so its first
  // cell is evaluated and fails.
  d.dialog.accept();
  EXPECT_FALSE(d.dialog.accepted);
  EXPECT_EQ(d.BoxTexts().back(), "Error de cálculo en la celda");
  EXPECT_EQ(d.dialog.CurrentCell(), (GridCell{3, 1}));
  // Model index (2, 0) is cell {3, 1}. The cell must be selected as well as current, so the user
  // sees which one failed.
  EXPECT_TRUE(d.dialog.StringGridValorsNumerica->selectionModel()->isSelected(
      d.dialog.StringGridValorsNumerica->model()->index(2, 0)));
  EXPECT_TRUE(d.GridHasFocus());

  // This ends the table after row 2, so the text "kept" in row 6 is never evaluated and the dialog
  // accepts.
  d.dialog.SetCellText(3, 1, "0");
  d.dialog.SetCellText(3, 2, "0");
  d.dialog.accept();
  EXPECT_TRUE(d.dialog.accepted);
  EXPECT_EQ(d.s.state.partials.count, 2);
  EXPECT_DOUBLE_EQ(d.s.state.partials.amplitude[2], 0.25);
}

TEST(PartialsDialog, PasteWithoutTextOnTheClipboard) {
  DialogSession d;
  // An empty QMimeData offers no text format at all. The clipboard takes ownership of the object,
  // so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  // Focus starts outside the grid; otherwise a paste that moved it there would go unnoticed.
  d.dialog.EditTiempo->setFocus();
  d.s.services.answers = {BoxAnswer::Yes};
  d.dialog.BitBtnEnganxar->click();
  // The confirmation comes before the clipboard is looked at, so the first box is the question and
  // the second the notice.
  ASSERT_EQ(d.s.services.boxes.size(), 2u);
  EXPECT_EQ(d.s.services.boxes[1].kind, BoxKind::Information);
  EXPECT_EQ(d.s.services.boxes[1].title, kCaption);
  EXPECT_EQ(d.s.services.boxes[1].text, "No hatos de texto en el clipboard. No pudo pegar valores.");
  EXPECT_EQ(d.dialog.CellText(1, 1), "0");
  EXPECT_FALSE(d.GridHasFocus()) << "the focus is not moved";
}

TEST(PartialsDialog, ValidationMessagesAndSelectedCells) {
  // One refused or accepted table per entry; a null message means the dialog must accept. Cells
  // not given keep "0", so a table without its own ending row ends at the first untouched one.
  struct Row {
    std::vector<std::pair<std::string, std::string>> cells;
    const char* message;
    GridCell selected;  // row 0: the cell is not moved
  } rows[] = {
      {{{"", ""}}, "No hay datos en la línea 1", {0, 0}},
      {{{"440", "100"}, {"0", "5"}}, "Hay una línea en la que no hay dos valores", {0, 0}},
      {{{"440", "100"}, {"300", "1/0"}}, "Error de cálculo en la celda", {2, 2}},
      {{{"440", "100"}, {"", "5"}}, "Error de cálculo en la celda", {2, 1}},
      {{{"440", "100"}, {"300", "0"}, {"0", "0"}}, nullptr, {0, 0}},  // amplitude 0 is a silent partial
  };
  for (const Row& row : rows) {
    DialogSession d;
    d.Type(row.cells);
    // Starts far from the typed rows, so it is clear whether a message moves the cursor to the
    // failing cell or leaves it alone.
    d.dialog.SetCurrentCell({9, 2});
    d.dialog.accept();
    if (row.message == nullptr) {
      EXPECT_TRUE(d.s.services.boxes.empty());
      EXPECT_TRUE(d.dialog.accepted);
      EXPECT_FALSE(d.dialog.isVisible());
      // The row 300, 0 counts as a partial because only a zero in both cells ends the table, hence
      // 2.
      EXPECT_EQ(d.s.state.partials.count, 2);
      continue;
    }
    ASSERT_EQ(d.s.services.boxes.size(), 1u) << row.message;
    EXPECT_EQ(d.s.services.boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(d.s.services.boxes[0].title, kCaption);
    EXPECT_EQ(d.s.services.boxes[0].text, row.message);
    EXPECT_FALSE(d.dialog.accepted);
    EXPECT_TRUE(d.dialog.isVisible());
    const GridCell expected = row.selected.row == 0 ? GridCell{9, 2} : row.selected;
    EXPECT_EQ(d.dialog.CurrentCell(), expected) << row.message;
    EXPECT_TRUE(d.GridHasFocus());
    // Three of the refused tables have a valid first row, and still nothing reaches the records:
    // the table is stored only once all of it has been read.
    EXPECT_EQ(d.s.state.partials.count, 0);
  }
}

TEST(PartialsDialog, TimesAreReadInOrderAndChecked) {
  {
    // All four envelope times 0: 2023 even with a positive duration.
    DialogSession d;
    // With the box off, EditTiempo no longer decides the length, so the 800 typed below cannot
    // save the dialog from the error about the time. The grid is untouched, and an empty table
    // passes the cell checks.
    d.dialog.CheckBoxSonidoUniforme->setChecked(false);
    d.dialog.EditTiempo->setText("800");
    d.dialog.ListBoxFormato->setCurrentRow(5);
    d.dialog.accept();
    ASSERT_EQ(d.s.services.boxes.size(), 1u);
    EXPECT_EQ(d.s.services.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(d.s.services.boxes[0].text, "El tiempo de síntesis debe de ser mayor que 0.");
    EXPECT_FALSE(d.dialog.accepted);
    EXPECT_TRUE(d.dialog.isVisible());
    // What was stored stays stored: format, times and the flag.
    EXPECT_EQ(d.s.state.document.formatCode, 5);
    // The typed value is stored as it stands and is not replaced by the sum of the envelope times,
    // which is 0 here.
    EXPECT_EQ(d.s.state.envelope.durationMs, 800);
    EXPECT_FALSE(d.s.state.envelope.uniform);
  }
  {
    // A text that is no integer stops the reading there.
    DialogSession d;
    d.dialog.EditTiempo->setText("900");
    // Cells accept a decimal comma, but the times must be whole numbers. The reading order is
    // duration, attack, decay, so 900 and -20 are stored before this text stops it. The negative
    // attack passes, since only the integer form is checked at this point.
    d.dialog.EditDecay->setText("1,5");
    d.dialog.EditAttack->setText("-20");
    d.dialog.EditSustain->setText("7");
    d.dialog.CheckBoxSonidoUniforme->setChecked(false);
    d.dialog.accept();
    ASSERT_EQ(d.s.services.boxes.size(), 1u);
    EXPECT_EQ(d.s.services.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(d.s.services.boxes[0].text, "'1,5' no es un valor entero válido.");
    EXPECT_FALSE(d.dialog.accepted);
    EXPECT_EQ(d.s.state.envelope.durationMs, 900);
    EXPECT_EQ(d.s.state.envelope.attackMs, -20);
    EXPECT_EQ(d.s.state.envelope.sustainMs, 0) << "fields after the bad one are not read";
    EXPECT_TRUE(d.s.state.envelope.uniform) << "nor is the check box";
  }
}

TEST(PartialsDialog, CancelKeepsWhatTheGraphValidationStored) {
  // No DialogSession here, because ShowModal has to run its own modal loop for the handlers to act
  // in.
  GuiSession s;
  TFormTaulaDobleEntrada& dialog = gui::PartialsDialog(s.state, s.window.get());
  // Set from inside the handler and checked at the end; if the graph never opened, the
  // expectations in that handler would be skipped without a failure.
  bool graphShown = false;
  int graphCount = -1;
  OnModal<TFormTaulaDobleEntrada>([&](TFormTaulaDobleEntrada* d) {
    d->SetCellText(1, 1, "440");
    d->SetCellText(1, 2, "25");
    d->EditTiempo->setText("700");
    // Queued before the click on BitBtnGrafica, which blocks until the graph closes. The locals
    // captured by reference stay alive because the outer calls are still running.
    OnModal<gui::TFormGraficaCoefcientesDeFourier>([&](gui::TFormGraficaCoefcientesDeFourier* graph) {
      graphShown = true;
      graphCount = d->WorkingTable().count;
      EXPECT_EQ(graph->windowTitle().toStdString(), "Gráfica coeficentes de Fourier");
      graph->MenuVolver->trigger();
      // Once the graph has closed, the partials dialog is on top again and needs a handler of its
      // own, or ShowModal would not return.
      OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d2) { d2->BitBtnCancel->click(); });
    });
    d->BitBtnGrafica->click();
  });
  dialog.ShowModal();
  EXPECT_TRUE(graphShown);
  // Row 1 holds 440 and 25 and the untouched row 2 ends the table, so the graph works on one
  // partial.
  EXPECT_EQ(graphCount, 1);
  EXPECT_FALSE(dialog.accepted);
  EXPECT_EQ(s.state.partials.count, 1) << "the graph's validation replaced the table";
  EXPECT_EQ(s.state.partials.frequency[1], 440);
  EXPECT_EQ(s.state.envelope.durationMs, 500) << "the times are only read by D'acord";
  // Reloading shows both sides of the cancel: the typed 700 is gone, while the amplitude stored
  // for the graph comes back.
  dialog.LoadFromRecords();
  EXPECT_EQ(dialog.EditTiempo->text(), "500");
  EXPECT_EQ(dialog.CellText(1, 2), "25");
}

}  // namespace
}  // namespace tarvelo::test
