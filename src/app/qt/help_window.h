#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tarvelo::gui {

// The manual's pages as the browser reads them: built into the program, each page's example
// placeholders filled from the examples' table.
class ManualBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit ManualBrowser(QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& name) override;
};

// "Ayuda de Tarvelo": the contents list on the left (every page by its title, or the pages
// that hold the searched word), the page on the right with its links, the search box above.
// Works offline: the pages are resources of the program, in a folder per language.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr, const QString& language = QStringLiteral("es"));

  // page: a file of the manual, optionally with an anchor ("expresiones.html#unidades").
  void ShowPage(const QString& page);
  // The file of the page shown, without its anchor.
  QString CurrentPage() const;
  // Lists the pages whose text holds word (case and accents as typed are ignored for case
  // only), shows the first and marks every occurrence in it; an empty word lists them all.
  // The number of pages found.
  int Search(const QString& word);

  // A page's HTML in the language ("es", "en", "ca") with its examples filled in; the Spanish
  // page where the language has none; empty when there is no such page.
  static QString PageHtml(const QString& language, const QString& file);

  QLineEdit* EditBuscar = nullptr;
  QListWidget* ListContenido = nullptr;
  ManualBrowser* BrowserAyuda = nullptr;

 private:
  struct Page {
    QString file, title, text;  // text: what the page says, for the search
  };
  void FillContents(const QString& word);
  void MarkWord();
  // The page shown, however it was reached (a link, back), is the one marked in the list.
  void SelectInContents(const QString& file);

  QString language_;
  std::vector<Page> pages_;
  QString word_;
};

// The pages in the order of the contents list.
QStringList ManualPageFiles();

}  // namespace tarvelo::gui
