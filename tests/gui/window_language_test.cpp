// The main window in each language, its "Idioma" menu, and what a screen reader finds in it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/qt/edit_menu.h"
#include "app/qt/export_picture.h"
#include "app/qt/language_choice.h"
#include "engine/selection_test_sound.h"
#include "gui/gui_session.h"
#include "platform/catalogue.h"
#include "program/message_table.h"

namespace tarvelo::test {
namespace {

// Every text of the window a user or a screen reader meets, keyed by where it is.
std::map<std::string, QString> WindowTexts(const gui::TFormPrincipal& window) {
  std::map<std::string, QString> texts;
  const auto put = [&](const QObject* o, const char* what, const QString& text) {
    if (!text.isEmpty()) texts[o->objectName().toStdString() + "/" + what] = text;
  };
  for (const QAction* a : window.findChildren<QAction*>()) {
    if (a->objectName().isEmpty()) continue;  // the keys without a menu item
    put(a, "text", a->text());
  }
  for (const QMenu* m : window.findChildren<QMenu*>()) put(m, "title", m->title());
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    put(w, "name", w->accessibleName());
    put(w, "description", w->accessibleDescription());
    put(w, "tip", w->toolTip());
  }
  return texts;
}

// The window in a language with its translations installed, as the program starts it.
struct WindowIn {
  explicit WindowIn(Language language) : translations(language), session({"NOABOUT"}, language) {}
  gui::WindowTranslations translations;
  GuiSession session;
  gui::TFormPrincipal& window = *session.window;
};

QStringList MenuBarTitles(const gui::TFormPrincipal& window) {
  QStringList titles;
  for (const QAction* a : window.menuBar()->actions()) titles << a->text();
  return titles;
}

TEST(WindowLanguage, MenusCommandsTipsAndBoxesInTheLanguage) {
  struct Case {
    Language language;
    QStringList menus;
    QString open, exitTip, languageItem, nextStart;
  };
  const Case cases[] = {
      {Language::English,
       {"&File", "&Edit", "&View", "&Synthesize", "&Analysis", "&Options", "&Recorder", "&?"},
       "&Open",
       "Quit (Ctrl+Q)",
       "&Language",
       "The chosen language will be used the next time you open Tarvelo."},
      {Language::Catalan,
       {"&Fitxer", "&Edició", "&Visualitza", "&Sintetitza", "&Anàlisi", "&Opcions", "&Gravadora", "&?"},
       "&Obre",
       "Surt (Ctrl+Q)",
       "&Idioma",
       QString::fromUtf8("L'idioma triat s'utilitzarà la propera vegada que obri Tarvelo.")},
  };
  for (const Case& c : cases) {
    WindowIn w(c.language);
    SCOPED_TRACE(LanguageCode(c.language));
    EXPECT_EQ(MenuBarTitles(w.window), c.menus);
    EXPECT_EQ(w.window.MenuItem("cm_FileOpen")->text(), c.open);
    EXPECT_EQ(w.window.SpeedButton("SpeedButton_cm_Exit")->toolTip(), c.exitTip);
    // A tip from the message table with the key named in the language.
    EXPECT_TRUE(w.window.SpeedButton("SpeedButton_cm_Reproducir")->toolTip().endsWith(
        c.language == Language::English ? "(Space)" : "(Espai)"));
    EXPECT_EQ(w.window.findChild<QMenu*>("MenuIdioma")->title(), c.languageItem);
    w.window.MenuItem("cm_IdiomaIngles")->trigger();
    ASSERT_EQ(w.session.services.boxes.size(), 1u);
    EXPECT_EQ(QString::fromStdString(w.session.services.boxes[0].text), c.nextStart);
    gui::RememberLanguage(std::nullopt);
  }
}

// The engine's catalogue has not translated this message yet: its own check fails for it.
bool MessageAwaitingTranslation(const ProgramState& spanish, Language language, const QString& text) {
  for (int n = 0; n <= 3000; ++n) {
    const std::string& message = MessageText(spanish, n);
    if (!message.empty() && text.startsWith(QString::fromStdString(message)))
      return message == Translate(language, TR_TEXT("Mensajes", message.c_str()));
  }
  return false;
}

// The letters after '&' among a menu's entries ("&&" is a plain ampersand).
std::vector<QChar> Mnemonics(const QList<QAction*>& actions) {
  std::vector<QChar> letters;
  for (const QAction* a : actions) {
    const QString text = a->text();
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 2))
      if (text[i + 1] != '&') letters.push_back(text[i + 1].toLower());
  }
  return letters;
}

// Spanish keeps the letters it always had, twice in a menu here and there.
TEST(WindowLanguage, EveryMenusMnemonicsAreUnique) {
  for (const Language language : {Language::English, Language::Catalan}) {
    WindowIn w(language);
    std::vector<std::pair<QString, QList<QAction*>>> menus = {{"bar", w.window.menuBar()->actions()}};
    for (const QMenu* menu : w.window.findChildren<QMenu*>()) menus.push_back({menu->title(), menu->actions()});
    for (const auto& [title, actions] : menus) {
      std::vector<QChar> letters = Mnemonics(actions);
      std::sort(letters.begin(), letters.end());
      EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
          << LanguageCode(language) << ": " << title.toStdString();
    }
  }
}

// A text the same in Spanish and in a translation is one left out of the catalogue, unless
// it is the same on purpose: names, symbols, words both languages share. The view menu's
// zoom items belong to the view's own tests.
TEST(WindowLanguage, NoSpanishTextLeftInTheTranslations) {
  std::map<std::string, QString> spanish;
  WindowIn source(Language::Spanish);
  spanish = WindowTexts(source.window);
  std::set<std::string> zoomItems;
  for (const QObject* o : source.window.findChild<QMenu*>("MenuVer")->findChildren<QObject*>())
    if (o->objectName() != "cm_ExportarImagen") zoomItems.insert(o->objectName().toStdString());
  for (const QAction* a : source.window.findChild<QMenu*>("MenuVer")->actions())
    if (a->objectName() != "cm_ExportarImagen") zoomItems.insert(a->objectName().toStdString());
  const std::set<QString> same = {QString::fromUtf8("Español"), "English", QString::fromUtf8("Català"), "&?"};
  const std::set<QString> sameInCatalan = {"Espectrograma", "&Gravadora", "&Idioma", QString::fromUtf8("Menú principal")};
  for (const Language language : {Language::English, Language::Catalan}) {
    WindowIn w(language);
    const std::map<std::string, QString> texts = WindowTexts(w.window);
    EXPECT_EQ(texts.size(), spanish.size()) << LanguageCode(language);
    std::string left;
    for (const auto& [where, text] : texts) {
      const auto it = spanish.find(where);
      if (it == spanish.end() || it->second != text || same.count(text)) continue;
      if (language == Language::Catalan && sameInCatalan.count(text)) continue;
      if (zoomItems.count(where.substr(0, where.find('/'))) ||
          MessageAwaitingTranslation(source.session.state, language, text))
        continue;
      left += "\n  " + where + ": " + text.toStdString();
    }
    EXPECT_EQ(left, "") << LanguageCode(language) << " left in Spanish:";
  }
}

// What a screen reader says of a widget.
QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(text) : QString();
}

TEST(WindowAccessibility, EveryControlNamedAndDescribed) {
  for (const Language language : {Language::Spanish, Language::English}) {
    WindowIn w(language);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    std::vector<QWidget*> controls = {w.window.Client(), w.window.menuBar()};
    for (QWidget* widget : w.window.Client()->findChildren<QWidget*>())
      if (widget->isVisibleTo(&w.window)) controls.push_back(widget);
    EXPECT_GT(controls.size(), 20u);
    for (QWidget* widget : controls) {
      EXPECT_FALSE(Accessible(widget, QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
      EXPECT_FALSE(Accessible(widget, QAccessible::Description).isEmpty()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(Accessible(w.window.SpeedButton("SpeedButton_cm_Opciones_Presentacion"), QAccessible::Name),
              language == Language::English ? "Display Options" : QString::fromUtf8("Opciones de presentación"));
    // The view holds the keyboard, alone: the buttons are reached through their menu items.
    EXPECT_EQ(w.window.focusWidget(), w.window.Client());
  }
}

TEST(WindowAccessibility, TheWindowsDialogsNamedAndDescribed) {
  const gui::WindowTranslations english(Language::English);
  gui::ExportPictureDialog picture(640, 480);
  gui::EditLevelDialog level(nullptr, "Gain", "Gain in dB:", "3");
  for (QDialog* dialog : {static_cast<QDialog*>(&picture), static_cast<QDialog*>(&level)}) {
    int controls = 0;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
      // A spin box speaks for the line it is typed in.
      if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(dialog) ||
          qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr)
        continue;
      ++controls;
      EXPECT_FALSE(Accessible(widget, QAccessible::Name).isEmpty()) << widget->metaObject()->className();
      EXPECT_FALSE(Accessible(widget, QAccessible::Description).isEmpty()) << widget->metaObject()->className();
    }
    EXPECT_GE(controls, 3) << dialog->objectName().toStdString();
  }
  EXPECT_EQ(Accessible(picture.pictureWidth, QAccessible::Name), "Width:");
}

TEST(WindowAccessibility, KeysSelectAndTheReadoutIsAnnounced) {
  GuiSession s;
  s.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window.get()));
  const std::string path = s.dir.file("tono.wav");
  WriteBytes(path, MakeWave(1, 16, 11025, 8000, [](std::int32_t n, int) { return std::int32_t(n % 100) * 50; }));
  OpenSoundFile(s.state, path);
  QWidget* view = s.window->Client();
  view->repaint();
  // What a screen reader on the view is told; Qt sends the platform's notice only while one
  // listens, which no offscreen test can make it believe.
  std::vector<QString> announced;
  QObject::connect(s.window.get(), &gui::TFormPrincipal::ReadoutAnnounced,
                   [&announced](const QString& name) { announced.push_back(name); });
  for (int i = 0; i < 100; ++i) QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
  view->repaint();
  QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);  // a tenth: 409 columns
  view->repaint();
  QTest::keyClick(view, Qt::Key_Escape);
  view->repaint();
  ASSERT_EQ(announced.size(), 3u);
  // A period of 100 frames at 11025 Hz, from the view's first frame.
  EXPECT_TRUE(announced[0].startsWith("Vista del sonido: Xi: 0")) << announced[0].toStdString();
  EXPECT_TRUE(announced[0].contains("Dx: 100") && announced[0].contains("110,25 Hz")) << announced[0].toStdString();
  EXPECT_TRUE(announced[1].contains("Dx: 509")) << announced[1].toStdString();
  EXPECT_EQ(announced[2], "Vista del sonido") << "Escape dropped the selection";
  EXPECT_EQ(Accessible(view, QAccessible::Name), announced[2]);
  EXPECT_EQ(s.state.view.selectionMode, 0);
}

TEST(WindowLanguage, TheIdiomaChoiceIsRememberedForTheNextStart) {
  {
    GuiSession s;
    EXPECT_TRUE(s.window->MenuItem("cm_IdiomaSistema")->isChecked()) << "nothing remembered yet";
    s.window->MenuItem("cm_IdiomaCatalan")->trigger();
    EXPECT_EQ(gui::RememberedLanguage(), Language::Catalan);
    EXPECT_EQ(gui::ChosenLanguage(), Language::Catalan) << "over the environment's Spanish";
    ASSERT_EQ(s.services.boxes.size(), 1u);
    EXPECT_EQ(s.services.boxes[0].text, "El idioma elegido se usará la próxima vez que abra Tarvelo.");
    s.window->MenuItem("cm_IdiomaCatalan")->trigger();
    EXPECT_EQ(s.services.boxes.size(), 1u) << "the same choice again says nothing";
  }
  GuiSession next;
  EXPECT_TRUE(next.window->MenuItem("cm_IdiomaCatalan")->isChecked());
  EXPECT_FALSE(next.window->MenuItem("cm_IdiomaSistema")->isChecked());
  next.window->MenuItem("cm_IdiomaSistema")->trigger();
  EXPECT_EQ(gui::RememberedLanguage(), std::nullopt);
  EXPECT_EQ(gui::ChosenLanguage(), Language::Spanish);
}

}  // namespace
}  // namespace tarvelo::test
