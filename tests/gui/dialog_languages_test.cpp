// The dialogs, the analysis windows and the live panel in English and Catalan, and what the
// keyboard and assistive technology find in them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "analysis/qt/coefficient_graph_window.h"
#include "analysis/qt/fourier_count_dialog.h"
#include "analysis/qt/spectrogram_pane.h"
#include "analysis/qt/spectrum_window.h"
#include "app/qt/language_choice.h"
#include "audio/qt/format_radio_dialog.h"
#include "audio/qt/live_input_panel.h"
#include "import/qt/text_import_dialog.h"
#include "program/message_table.h"
#include "score/qt/score_import_dialog.h"
#include "support/test_state.h"
#include "synth/qt/expression_synthesis_dialog.h"
#include "synth/qt/partials_table_dialog.h"
#include "view/qt/go_to_sample_dialog.h"
#include "view/qt/presentation_options_dialog.h"

namespace tarvelo::test {
namespace {

// Runs the same checks over a table of window makers, so that a window added to Windows() is
// covered by the translation, mnemonic, accessibility and keyboard tests. A test wraps an entry in
// Shown, which sets the language, builds the widget and owns it together with its session. Texts
// flattens a widget tree into a list that can be compared index by index between languages, while
// EqualOnPurpose and IsMessage tell which texts may stay equal. Interactive picks the controls
// that the accessibility and Tab tests look at, and ShowActive gives a window the focus that key
// presses need.
struct Window {
  // Labels the failure messages and is the key by which EnglishCaptions looks a window up, so
  // renaming an entry means renaming its cases there.
  const char* name;
  // Returns a new widget, which Shown takes ownership of. The state passed in belongs to the same
  // Shown and has to outlive the widget.
  std::function<QWidget*(ProgramState&)> make;
  const char* okButton;  // the default button's object name; null for a window without one
};

// The entries hold functions, not widgets, so no window is built until a test calls make with a
// state already set to its language.
const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"expression", [](ProgramState& s) { return new gui::TFormSintetizar(s); }, "BitBtnAceptar"},
      {"partials", [](ProgramState& s) { return new gui::TFormTaulaDobleEntrada(s); }, "BitBtnDAcord"},
      {"import", [](ProgramState& s) { return new gui::TFormFormatoRadioImportarSonido(s, {}); }, "BitBtnAceptar"},
      {"score", [](ProgramState& s) { return new gui::TFormFormatoRadioImportarPartitura(s, {}); }, "BitBtnAceptar"},
      {"recording format", [](ProgramState&) { return new gui::TFormFormatoRadio; }, "BitBtnAceptar"},
      {"go to sample", [](ProgramState& s) { return new gui::TFormIrAMuestra(s); }, "BitBtnAceptar"},
      {"presentation", [](ProgramState&) { return new gui::TFormOpcionesDePresentacion; }, "BitBtnAceptar"},
      {"graph options", [](ProgramState& s) { return new gui::TFormOpcionesPresentacionGrafica(s); }, "BitBtnOK"},
      {"graph", [](ProgramState& s) { return new gui::TFormGraficaCoefcientesDeFourier(s); }, nullptr},
      {"fourier count", [](ProgramState& s) { return new gui::TFormNumeroCoeficientesDeFourier(s); }, "BitBtnOK"},
      {"spectrogram", [](ProgramState& s) { return new gui::SpectrogramParametersDialog(s, nullptr); }, "BitBtnOK"},
      {"spectrum", [](ProgramState& s) { return new gui::SpectrumWindow(s, nullptr); }, nullptr},
      {"live input", [](ProgramState& s) { return new gui::LiveInputPanel(s, nullptr); }, nullptr},
  };
  return windows;
}

// A window made in a language, with the window's translations installed while it lives.
struct Shown {
  // The translations are installed and the language and message table set before make runs,
  // because a window can take its texts while it is being built.
  Shown(const Window& w, Language language) : translations(language) {
    session.state.language = language;
    LoadMessageTable(session.state.messages, language);
    widget.reset(w.make(session.state));
  }
  // The order of these members matters: they are destroyed in reverse, so the widget goes first,
  // then the translations, and last the session whose state the widget was given.
  TestSession session;
  gui::WindowTranslations translations;
  std::unique_ptr<QWidget> widget;
};

// Every text a window shows or tells assistive technology, widget by widget in creation order.
std::vector<QString> Texts(QWidget& root) {
  std::vector<QString> texts;
  // Empty texts are dropped. A text that is empty in one language only therefore shortens that
  // list, which the size check in EveryTextOfEveryWindowIsTranslated notices.
  auto add = [&](const QString& text) {
    if (!text.isEmpty()) texts.push_back(text);
  };
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  // findChildren leaves out the root itself, whose title and accessible texts belong in the list
  // too.
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    if (w->isWindow()) add(w->windowTitle());
    add(w->toolTip());
    add(w->accessibleName());
    add(w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) add(list->item(i)->text());
    // Column headings are not widgets with a text of their own, so they come from the model, which
    // the table must already have at this point.
    if (auto* table = qobject_cast<QTableView*>(w))
      for (int c = 0; c < table->model()->columnCount(); ++c)
        add(table->model()->headerData(c, Qt::Horizontal).toString());
    if (auto* bar = qobject_cast<QMenuBar*>(w))
      for (QAction* action : bar->actions()) add(action->text());
  }
  return texts;
}

// The texts a translation keeps as the Spanish has them: names, units, formats, and the
// Catalan captions of the Spanish interface.
bool EqualOnPurpose(Language language, const QString& text) {
  // Without three unaccented letters in a row a text is taken to hold no word to translate: "dB"
  // is accepted here, while "Hann" goes on to the lists below.
  if (!text.contains(QRegularExpression("[A-Za-z]{3}"))) return true;  // numbers, "ms", "dB"
  static const std::set<QString> both = {"&Mono", "Bytes", "Rectangular", "Hann", "Hamming", "Blackman-Harris",
                                         "20 ms", "30 ms", "50 ms"};
  static const std::set<QString> english = {"De&cay (%)"};  // the envelope's own term
  static const std::set<QString> catalan = {
      "Amplitud", "Amplitud:", "Lineal", "Logarítmica", "Espectrograma", "Un canal (Alt+M)", "Amplitud original",
      QString::fromUtf8("Següent"), "Anterior", "Inserir", "Suprimir", "Iniciar", "Enganxar", "Copiar",
      QString::fromUtf8("Gràfica"), "D'acord", "Cancel.lar", "A&juda"};
  // A text with ", Mono, " inside is accepted whole, whatever stands around it; the other entries
  // must match the full text, mnemonic and punctuation included.
  if (both.count(text) != 0 || text.contains(", Mono, ")) return true;
  return (language == Language::Catalan ? catalan : english).count(text) != 0;
}

// A text of the message table (a caption some windows take from it), which the engine's
// catalogue translates and checks.
bool IsMessage(const QString& text) {
  // Built once, from a session whose table has not been reloaded in another language, and reused
  // by later calls. The Spanish table is enough, because the answer matters only for a text that
  // equals its Spanish form.
  static const std::set<QString> messages = [] {
    TestSession spanish;
    std::set<QString> all;
    for (const std::string& m : spanish.state.messages.slots) all.insert(QString::fromStdString(m));
    return all;
  }();
  return messages.count(text) != 0;
}

TEST(DialogLanguages, EveryTextOfEveryWindowIsTranslated) {
  for (const Window& w : Windows()) {
    std::vector<QString> spanish;
    {
      // The inner block ends the Spanish window, and with it its translations, before those of
      // another language are installed. Only the copied texts live on.
      Shown es(w, Language::Spanish);
      spanish = Texts(*es.widget);
    }
    for (Language language : {Language::English, Language::Catalan}) {
      Shown shown(w, language);
      const std::vector<QString> texts = Texts(*shown.widget);
      // The loop below uses one index for both lists, so a difference in length has to end the
      // test here. Equal length is also what lets position i stand for the same text in both
      // languages.
      ASSERT_EQ(texts.size(), spanish.size()) << w.name;
      // This shows that a text differs from the Spanish, not that its wording is right;
      // EnglishCaptions compares the wording of a selection.
      for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(texts[i] != spanish[i] || EqualOnPurpose(language, texts[i]) || IsMessage(texts[i]))
            << w.name << " in " << LanguageCode(language) << ": " << texts[i].toStdString();
    }
  }
}

TEST(DialogLanguages, EnglishCaptions) {
  struct Case {
    const char* window;
    const char* object;  // null: the window's title
    const char* english;
  };
  // The captions are compared as stored, so the '&' of a mnemonic is part of the expected text.
  const Case cases[] = {
      {"expression", nullptr, "Synthesis of a Sound from Its Mathematical Expression"},
      {"expression", "BitBtnAceptar", "OK"},
      {"expression", "BitBtnCancelar", "Cancel"},
      {"expression", "PanelFrecuencia", "&Sample rate"},
      {"expression", "RadioButton1", "St&ereo"},
      {"partials", "BitBtnSeguent", "Next"},
      {"partials", "LabelAttack", "&Attack (ms)"},
      {"import", nullptr, "Import Sound"},
      {"import", "BitBtnEnganxar", "&Paste"},
      {"score", nullptr, "Import Score"},
      {"recording format", nullptr, "Audio Format"},
      {"go to sample", nullptr, "Go to Sample, Millisecond or Byte"},
      {"go to sample", "RadioButtonMuestras", "Samples"},
      {"presentation", "CheckBoxResumen", "Overview"},
      {"graph options", "LabelValorMaximY", "Maximum value of Y:"},
      {"graph", nullptr, "Graph of Fourier Coefficients"},
      {"fourier count", nullptr, "Number of Fourier Coefficients"},
      {"spectrogram", "CheckBoxNotas", "Note names on the frequency axis"},
      {"spectrum", nullptr, "Spectrum"},
      {"live input", "LabelOsciloscopio", "Oscilloscope:"},
  };
  for (const Case& c : cases) {
    // The window string of a case has to equal one of the names in Windows() exactly.
    const auto w = std::find_if(Windows().begin(), Windows().end(),
                                [&](const Window& x) { return std::string(x.name) == c.window; });
    Shown shown(*w, Language::English);
    QString text = shown.widget->windowTitle();
    if (c.object != nullptr) {
      QObject* o = shown.widget->findChild<QObject*>(c.object);
      ASSERT_NE(o, nullptr) << c.object;
      // A group box keeps its caption in "title", while labels and buttons have a "text" property
      // that can be read by name without a cast for each class. An object with neither gives an
      // empty string and fails the comparison.
      if (auto* group = qobject_cast<QGroupBox*>(o)) text = group->title();
      else text = o->property("text").toString();
    }
    EXPECT_EQ(text.toStdString(), c.english) << c.window;
  }
}

// The letter after the one '&' of a caption, lower case; none for "&&" or no mnemonic.
QChar Mnemonic(const QString& text) {
  // In "St&ereo" the match is at index 2, so text[3], the 'e', is the key. Lower case makes
  // "&Paste" and "&paste" count as the same key, as they are for Alt+P.
  const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
  return at < 0 ? QChar() : text[at + 1].toLower();
}

// Where a tooltip names a key "(Alt+X)", X opens that control; no two captions of a window
// share a key, in any language.
TEST(DialogLanguages, MnemonicsAreUniqueAndTooltipsNameThem) {
  const QRegularExpression alt("\\(Alt\\+(.)\\)");
  for (const Window& w : Windows()) {
    for (Language language : {Language::Spanish, Language::English, Language::Catalan}) {
      Shown shown(w, language);
      // The first map finds two captions that want the same key; the second remembers which
      // control a key leads to, for the tooltips checked afterwards. Both start empty for each
      // window and language.
      std::map<QChar, QString> taken;
      std::map<QWidget*, QChar> keyOf;
      for (QWidget* widget : shown.widget->findChildren<QWidget*>()) {
        QString caption;
        QWidget* target = widget;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          caption = label->text();
          // The mnemonic of a label leads to its buddy, so the tooltip is looked for there. A
          // label without a buddy still takes up its key, but enters no control in keyOf.
          target = label->buddy();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
          caption = button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
          caption = group->title();
        }
        const QChar key = Mnemonic(caption);
        if (key.isNull()) continue;
        // emplace keeps the first caption and returns false for a second one with the same key,
        // which is why the message can name both.
        EXPECT_TRUE(taken.emplace(key, caption).second)
            << w.name << " in " << LanguageCode(language) << ": " << caption.toStdString() << " and "
            << taken[key].toStdString();
        if (target != nullptr) keyOf[target] = key;
      }
      for (QWidget* widget : shown.widget->findChildren<QWidget*>()) {
        const QRegularExpressionMatch m = alt.match(widget->toolTip());
        // For a control without a key, keyOf[widget] gives a null QChar, so a tooltip that names a
        // key no caption provides fails as well.
        if (m.hasMatch())
          EXPECT_EQ(keyOf[widget], m.captured(1)[0].toLower())
              << w.name << " in " << LanguageCode(language) << ": " << widget->toolTip().toStdString();
      }
    }
  }
}

// The walk starts at the parent, so a table or list itself counts as a control, while the buttons
// and editors inside it do not.
bool Interactive(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p) != nullptr) return false;  // part of its table or list
  return qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
         qobject_cast<QPlainTextEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
         qobject_cast<QAbstractItemView*>(w) != nullptr;
}

// Key presses are aimed at QApplication::focusWidget(), which is null while no window of the
// program is active, hence the wait. The ASSERT returns from this helper only: the calling test
// records the failure and goes on.
void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(DialogAccessibility, EveryControlHasANameAndADescription) {
  for (const Window& w : Windows()) {
    for (Language language : {Language::Spanish, Language::English}) {
      Shown shown(w, language);
      // Children count as visible only once their window is shown. Without this call the loop
      // would skip every control and the test would pass having checked nothing.
      shown.widget->show();
      for (QWidget* control : shown.widget->findChildren<QWidget*>()) {
        if (!Interactive(control) || !control->isVisible()) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr);
        const std::string what = std::string(w.name) + " " + control->objectName().toStdString() + " " +
                                 LanguageCode(language);
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << what;
        EXPECT_FALSE(a->text(QAccessible::Description).trimmed().isEmpty()) << what;
      }
    }
  }
}

TEST(DialogKeyboard, TabReachesEveryControl) {
  for (const Window& w : Windows()) {
    Shown shown(w, Language::English);
    ShowActive(*shown.widget);
    std::set<QWidget*> reached;
    // Sixty presses are a fixed bound, used instead of detecting that the focus has come round, so
    // a window with more stops needs a higher one. The focus is recorded before Tab is sent, which
    // counts the control focused at the start. A control that keeps Tab for itself holds the
    // focus, and those after it then show up as not reached.
    for (int i = 0; i < 60; ++i) {
      if (QWidget* focus = QApplication::focusWidget()) {
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
      }
    }
    for (QWidget* control : shown.widget->findChildren<QWidget*>()) {
      if (!Interactive(control) || !control->isVisible() || !control->isEnabled()) continue;
      // A group of radio buttons is one stop; the arrows choose within it.
      bool stop = reached.count(control) != 0;
      // Buttons under the same parent are taken as one group, so reaching one of them counts for
      // all.
      if (qobject_cast<QRadioButton*>(control) != nullptr)
        for (QRadioButton* other : control->parentWidget()->findChildren<QRadioButton*>()) stop |= reached.count(other) != 0;
      EXPECT_TRUE(stop) << w.name << ": " << control->objectName().toStdString();
    }
  }
}

TEST(DialogKeyboard, EnterAcceptsAndEscapeCloses) {
  for (const Window& w : Windows()) {
    Shown shown(w, Language::English);
    ShowActive(*shown.widget);
    if (w.okButton != nullptr) {
      auto* ok = shown.widget->findChild<QAbstractButton*>(w.okButton);
      ASSERT_NE(ok, nullptr) << w.name;
      QSignalSpy clicked(ok, &QAbstractButton::clicked);
      // Enter on the dialog itself, as a box that does not take Enter passes it on.
      auto* dialog = qobject_cast<QDialog*>(shown.widget.get());
      ASSERT_NE(dialog, nullptr);
      // This removes the connections to the dialog but not the one to the spy, which is a
      // different receiver. The dialog therefore stays open after Return, and the Escape check
      // below still has something to close.
      QObject::disconnect(ok, &QAbstractButton::clicked, dialog, nullptr);  // only whether it is pressed
      // QDialog answers Return by clicking its default button if that is enabled, so a count of 1
      // shows that okButton names the default button and that it can be pressed.
      QTest::keyClick(dialog, Qt::Key_Return);
      EXPECT_EQ(clicked.count(), 1) << w.name;
    }
    // Escape goes to the focused control first, as it would from the keyboard, so a control that
    // swallowed the key would leave the window visible and fail the check.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : shown.widget.get(),
                    Qt::Key_Escape);
    EXPECT_FALSE(shown.widget->isVisible()) << w.name;
  }
}

}  // namespace
}  // namespace tarvelo::test
