/*
 * Shows the built-in manual as a searchable contents list beside a browser that renders the pages.
 * The constructor expands each listed page through PageHtml and keeps its title and plain text for
 * searching; the browser gets its pages through the same function by way of loadResource. A click
 * in the list or on a link changes the browser's source, and the sourceChanged signal then moves
 * the list's selection and marks the searched word again. List changes made by code run with the
 * list's signals blocked, so list and browser do not drive each other in circles.
 */
#include "app/qt/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include "program/manual_examples.h"

namespace tarvelo::gui {

namespace {

// The pages' look on the theme's page colour: on a dark one (a high-contrast theme) the
// headings, the examples' and the tables' shades and the links are lightened to stay readable.
QString ManualStyle(const QPalette& palette) {
  // Lightness runs from 0 to 255, so a white page (255) takes the dark inks and a page at 40 the
  // light ones.
  const bool dark = palette.color(QPalette::Base).lightness() < 128;
  return QString(
             "h1 { color: %1; } h2 { color: %1; margin-top: 14px; }"
             "pre { background-color: %2; margin-left: 12px; }"
             "table { border-collapse: collapse; margin-left: 12px; }"
             "td, th { border: 1px solid #b0b0b0; padding: 2px 8px; }"
             "th { background-color: %3; }"
             "p.ejemplo { margin-top: 10px; margin-bottom: 0px; }")
             .arg(dark ? "#9cc3e6" : "#1f4e79", dark ? "#2e2e24" : "#f2f2e6", dark ? "#263445" : "#e6ecf2") +
         (dark ? "a { color: #8ab4f8; }" : "");
}

QString ResourcePath(const QString& language, const QString& file) {
  return QStringLiteral(":/help/%1/%2").arg(language, file);
}

}  // namespace

// The order also decides which hit Search opens, since it takes the topmost row. A page left out
// here can still be reached by a link, but is neither listed nor searched.
QStringList ManualPageFiles() {
  return {"index.html",       "ventana.html",   "resumen.html",   "presentacion.html", "reproducir.html",
          "editar.html",      "expresiones.html", "parciales.html", "partitura.html",  "importar.html",
          "fourier.html",     "leccion1.html",  "leccion2.html",  "leccion3.html"};
}

QString HelpWindow::PageHtml(const QString& language, const QString& file) {
  // A page not yet translated is read in Spanish, the language every page is written in first.
  QString shown = language;
  if (!QFile::exists(ResourcePath(shown, file))) shown = QStringLiteral("es");
  QFile in(ResourcePath(shown, file));
  if (!in.open(QIODevice::ReadOnly)) return {};
  const QByteArray page = in.readAll();
  // Taken from the folder really read, not the one asked for, so that a page that fell back to
  // Spanish gets Spanish examples too.
  const Language pageLanguage = LanguageOfLocaleName(shown.toStdString()).value_or(Language::Spanish);
  return QString::fromStdString(
      ExpandManualExamples(std::string_view(page.constData(), std::size_t(page.size())), nullptr, pageLanguage));
}

ManualBrowser::ManualBrowser(QWidget* parent) : QTextBrowser(parent) {
  ensurePolished();  // the theme's colours, a style sheet's too
  // A default style sheet affects only HTML set after it, so it has to be in place before the
  // first page loads.
  document()->setDefaultStyleSheet(ManualStyle(palette()));
  setOpenExternalLinks(false);
}

QVariant ManualBrowser::loadResource(int type, const QUrl& name) {
  // qrc:/help/<language>/<file>: the page with its examples.
  const QStringList parts = name.path().split('/', Qt::SkipEmptyParts);
  // The path "/help/es/index.html" splits into "help", "es" and "index.html". Anything else, and a
  // page that comes back empty, goes to the base class.
  if (type == QTextDocument::HtmlResource && parts.size() == 3 && parts[0] == "help") {
    const QString html = HelpWindow::PageHtml(parts[1], parts[2]);
    if (!html.isEmpty()) return html;
  }
  return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget* parent, const QString& language) : QWidget(parent, Qt::Window), language_(language) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Ayuda de Tarvelo"));
  resize(1020, 700);

  for (const QString& file : ManualPageFiles()) {
    const QString html = PageHtml(language_, file);
    // The document is never shown; it only strips the markup, so that a search cannot hit tag
    // names or attributes.
    QTextDocument doc;
    doc.setHtml(html);
    const QRegularExpression title("<title>(.*)</title>");
    const QRegularExpressionMatch m = title.match(html);
    // A page without a title on a single line is listed under its file name.
    pages_.push_back({file, m.hasMatch() ? m.captured(1) : file, doc.toPlainText()});
  }

  auto* label = new QLabel(tr("&Buscar:"), this);
  EditBuscar = new QLineEdit(this);
  EditBuscar->setObjectName("EditBuscar");
  EditBuscar->setClearButtonEnabled(true);
  EditBuscar->setPlaceholderText(tr("una palabra del manual"));
  EditBuscar->setToolTip(tr("Muestra en la lista las páginas que contienen la palabra y la marca en la "
                            "página (Alt+B)"));
  label->setBuddy(EditBuscar);
  ListContenido = new QListWidget(this);
  ListContenido->setObjectName("ListContenido");
  ListContenido->setToolTip(tr("Contenido: pulse una página para leerla"));
  ListContenido->setAccessibleName(tr("Contenido"));
  BrowserAyuda = new ManualBrowser(this);
  BrowserAyuda->setObjectName("BrowserAyuda");
  BrowserAyuda->setSearchPaths({});
  BrowserAyuda->setAccessibleName(tr("Página del manual"));
  BrowserAyuda->setAccessibleDescription(tr("El texto de la página; Tab recorre sus enlaces"));

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(label);
  searchRow->addWidget(EditBuscar);
  leftLayout->addLayout(searchRow);
  leftLayout->addWidget(ListContenido);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(BrowserAyuda);
  splitter->setStretchFactor(1, 1);
  // The list as wide as its longest title, in the list's own font, so that none is cut.
  int widest = 0;
  for (const auto& page : pages_) widest = std::max(widest, ListContenido->fontMetrics().horizontalAdvance(page.title));
  // The text width plus the frame on both sides, a scroll bar and 16 pixels of margin, but at
  // least 330. With the window 1020 wide, a 330 list leaves exactly 690 for the page; a 400 list
  // would leave 620, so 690 is asked for and the splitter scales both to fit.
  const int listWidth = std::max(330, widest + 2 * ListContenido->frameWidth() +
                                          ListContenido->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
  splitter->setSizes({listWidth, std::max(690, width() - listWidth)});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  connect(EditBuscar, &QLineEdit::textChanged, this, [this](const QString& word) { Search(word); });
  connect(ListContenido, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The item is null when the list loses its current row. A row that already matches the page
    // shown is ignored, so the page is not loaded a second time.
    if (item != nullptr && item->data(Qt::UserRole).toString() != CurrentPage()) ShowPage(item->data(Qt::UserRole).toString());
  });
  connect(BrowserAyuda, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    SelectInContents(url.fileName());
    MarkWord();
  });
  // Both calls come after the connections: the list must be filled before the first page opens,
  // because it is sourceChanged that selects that page's row.
  FillContents({});
  ShowPage("index.html");
}

void HelpWindow::FillContents(const QString& word) {
  // Without the block, clearing and refilling the list would emit currentItemChanged and could
  // open a page nobody picked.
  const QSignalBlocker block(ListContenido);
  ListContenido->clear();
  for (const Page& page : pages_) {
    // The title is tested separately because the plain text of a page does not include its title
    // element.
    if (!word.isEmpty() && !page.text.contains(word, Qt::CaseInsensitive) &&
        !page.title.contains(word, Qt::CaseInsensitive))
      continue;
    auto* item = new QListWidgetItem(page.title, ListContenido);
    item->setData(Qt::UserRole, page.file);
    // When the filter drops the page shown, no row is made current here; Search then decides
    // whether to move to another page.
    if (page.file == CurrentPage()) ListContenido->setCurrentItem(item);
  }
}

int HelpWindow::Search(const QString& text) {
  word_ = text.trimmed();
  FillContents(word_);
  const int found = ListContenido->count();
  if (!word_.isEmpty() && found > 0) {
    // Stay on the page shown when it holds the word; otherwise go to the first that does.
    bool here = false;
    for (int i = 0; i < found; ++i) here = here || ListContenido->item(i)->data(Qt::UserRole).toString() == CurrentPage();
    if (!here) ShowPage(ListContenido->item(0)->data(Qt::UserRole).toString());
  }
  // ShowPage marks the word through sourceChanged, but when the page stays the same no such signal
  // comes, so the marks are renewed here. This also clears them for an empty word.
  MarkWord();
  return word_.isEmpty() ? int(pages_.size()) : found;
}

// The marks are extra selections laid over the text, so the document itself is not altered. Each
// call replaces the whole set, and an empty word or one found only in the title leaves none.
void HelpWindow::MarkWord() {
  QList<QTextEdit::ExtraSelection> marks;
  if (!word_.isEmpty()) {
    QTextCharFormat format;
    format.setBackground(QColor(255, 230, 90));
    format.setForeground(Qt::black);  // legible on the yellow in a dark theme too
    // Each search starts from the previous match's cursor, so it moves on past that match until a
    // null cursor ends the loop. Case is ignored, as in FillContents.
    for (QTextCursor c = BrowserAyuda->document()->find(word_); !c.isNull(); c = BrowserAyuda->document()->find(word_, c))
      marks.append({c, format});
    if (!marks.isEmpty()) BrowserAyuda->setTextCursor(marks.front().cursor);
  }
  BrowserAyuda->setExtraSelections(marks);
  if (!marks.isEmpty()) BrowserAyuda->ensureCursorVisible();
}

void HelpWindow::ShowPage(const QString& page) {
  // An anchor in page simply becomes the URL's fragment; CurrentPage uses fileName, which drops
  // it, so "expresiones.html#unidades" still matches the list's "expresiones.html".
  BrowserAyuda->setSource(QUrl(QStringLiteral("qrc:/help/%1/%2").arg(language_, page)));
}

void HelpWindow::SelectInContents(const QString& file) {
  // Blocked because the browser is already on this page. If the filter has left the file out of
  // the list, the selection stays as it was.
  const QSignalBlocker block(ListContenido);
  for (int i = 0; i < ListContenido->count(); ++i)
    if (ListContenido->item(i)->data(Qt::UserRole).toString() == file) ListContenido->setCurrentRow(i);
}

QString HelpWindow::CurrentPage() const { return BrowserAyuda->source().fileName(); }

}  // namespace tarvelo::gui
