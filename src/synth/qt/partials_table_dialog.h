#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <functional>

#include "program/synth_records.h"
#include "synth/partial_grid.h"
#include "synth/partials_table_edit.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvelo {
struct ProgramState;
struct ManualExample;
}

namespace tarvelo::gui {

class TFormGraficaCoefcientesDeFourier;

// The 500 x 2 texts of the partials grid as a table model: model row r - 1 and column c - 1
// are the grid's row r, column c; the vertical header numbers the rows "1" to "500".
class PartialGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  PartialGridModel(PartialGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Every cell changed at once (paste, insert, delete, reset, show).
  void GridChanged();

 private:
  std::string& Cell(const QModelIndex& index) const;
  PartialGrid& grid_;
};

// The string grid: Enter, typed in a cell or in its editor, moves as "Següent" does.
class PartialsGridView : public QTableView {
  Q_OBJECT

 public:
  explicit PartialsGridView(QWidget* parent);
  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// "Síntesis de un sonido mediante su contenido armónico": the partials table, the format,
// the duration and the envelope. Created once and reused; every show rewrites its fields from
// the shared records.
class TFormTaulaDobleEntrada : public QDialog {
  Q_OBJECT

 public:
  explicit TFormTaulaDobleEntrada(ProgramState& state, QWidget* parent = nullptr);

  // Show: fills the fields from the document's format, SynthEnvelope and PartialTable,
  // clears accepted, then runs the dialog modally.
  void ShowModal();
  // The filling step alone.
  void LoadFromRecords();

  PartialsGridView* StringGridValorsNumerica = nullptr;
  QListWidget* ListBoxFormato = nullptr;
  QCheckBox* CheckBoxSonidoUniforme = nullptr;
  QLineEdit* EditTiempo = nullptr;
  QLineEdit* EditAttack = nullptr;
  QLineEdit* EditDecay = nullptr;
  QLineEdit* EditProporcoDecay = nullptr;
  QLineEdit* EditSustain = nullptr;
  QLineEdit* EditRelease = nullptr;
  QPushButton* BitBtnSeguent = nullptr;
  QPushButton* BitBtnAnterior = nullptr;
  QPushButton* BitBtnInserir = nullptr;
  QPushButton* BitBtnSuprimir = nullptr;
  QPushButton* BitBtnIniciar = nullptr;
  QPushButton* BitBtnEnganxar = nullptr;
  QPushButton* BitBtnCopiar = nullptr;
  QPushButton* BitBtnGrafica = nullptr;
  QPushButton* BitBtnDAcord = nullptr;
  QPushButton* BitBtnCancel = nullptr;
  QPushButton* BitBtnAjuda = nullptr;     // the manual's page on the table
  QPushButton* BitBtnEjemplos = nullptr;  // a menu of ready tables
  // Set only by "D'acord" after its checks; false at creation and on every show.
  bool accepted = false;

  // The buttons.
  void BitBtnSeguentClick();
  void BitBtnAnteriorClick();
  void BitBtnInserirClick();
  void BitBtnSuprimirClick();
  void BitBtnIniciarClick();
  void BitBtnEnganxarClick();
  void BitBtnCopiarClick();
  void BitBtnGraficaClick();
  // An example's format, time and partials in the grid, the rows after them "0".
  void FillExample(const ManualExample& example);
  // "D'acord": format, times, envelope flag, the time check, the table's validation.
  void accept() override;

  GridCell CurrentCell() const;
  void SetCurrentCell(GridCell cell);
  std::string CellText(int row, int column) const;
  void SetCellText(int row, int column, const std::string& text);
  const PartialTable& WorkingTable() const { return working_; }

 private:
  // The table's validation with its messages; false leaves the dialog as the user sees it.
  bool ValidateTable();
  void FocusGrid();

  ProgramState& state_;
  PartialGrid grid_;
  PartialTable working_;
  PartialGridModel* model_ = nullptr;
  TFormGraficaCoefcientesDeFourier* graph_ = nullptr;
};

}  // namespace tarvelo::gui
