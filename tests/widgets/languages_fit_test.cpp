// Every dialog and menu in every shipped language and in English: no text cut, every
// control inside its parent, mnemonics unique where they are pressed together, and the
// texts really translated. Also the choice of the language from the locale.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "app/languages.h"
#include "batch/progress_window.h"
#include "control_ids/control_ids.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_folder_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/password_dialog.h"
#include "options/editor_page.h"
#include "support/test_support.h"

namespace {

// The visible text of a control: mnemonic marks gone, "&&" one '&'.
QString Shown(QString text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The step over the mark leads straight to the next character, which is copied whatever it
        // is: "&Open" gives "Open", "A && B" gives "A & B". A '&' at the very end marks nothing
        // and stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The mnemonic letter of a text, lower case, or none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        // Steps over the second half of "&&"; otherwise "&&x" would be taken for the mnemonic x.
        ++i;
    }
    return {};
}

std::string S(const QString& text) {
    return text.toStdString();
}

// What a control's text needs, beyond which it is cut: a label its letters, a push button
// also its frame and margins (not the style's least width), a check box or radio button
// its indicator too, as it sizes itself.
int NeededWidth(QWidget* w, const QString& text) {
    const int advance = w->fontMetrics().horizontalAdvance(Shown(text));
    if (qobject_cast<QLabel*>(w)) return advance;
    if (qobject_cast<QPushButton*>(w))
        return advance + 2 * (w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                              w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
    return std::max(advance, w->sizeHint().width());
}

// Every visible control of `root` shows its text whole and lies inside its parent.
void ExpectWhole(QWidget* root, const std::string& where) {
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // isVisibleTo asks whether the control would show if `root` did, so controls on a tab page
        // that is not in front are passed over. A nested window is left out because its geometry
        // is not relative to its parent.
        if (!w->isVisibleTo(root) || w->isWindow()) continue;
        const std::string what =
            where + " " + S(w->objectName()) + " " + w->metaObject()->className();
        QString text;
        // A label with a picture falls through to the button cast, which fails for it, so its text
        // stays empty and the text checks are passed over.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        if (!text.isEmpty()) {
            // The widest line decides the width and the number of lines the height: three lines at
            // 17 pixels need 51. Only line breaks in the text count, so a label that wraps words
            // must still fit each line unwrapped.
            const QStringList lines = text.split(u'\n');
            for (const QString& line : lines)
                EXPECT_LE(NeededWidth(w, line), w->width())
                    << what << " cuts \"" << S(text) << "\"";
            EXPECT_LE(w->fontMetrics().height() * lines.size(), w->height())
                << what << " cuts \"" << S(text) << "\"";
        }
        if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            // The style places the title, so the style is asked for its rectangle. initFrom copies
            // state, size and font but not the title, so that is set by hand.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            EXPECT_LE(label.right(), group->rect().right())
                << what << " cuts \"" << S(group->title()) << "\"";
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), label.width())
                << what << " cuts \"" << S(group->title()) << "\"";
        }
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->tabText(i)),
                          bar->tabRect(i).width())
                    << what << " cuts the tab \"" << S(bar->tabText(i)) << "\"";
                // The check above finds a shortened tab text; this one finds a tab pushed past the
                // end of the bar.
                EXPECT_LE(bar->tabRect(i).right(), bar->rect().right()) << what << " tab " << i;
            }
        }
        // A control with a text never lies over another one beside it in its row.
        if (!text.isEmpty() && w->parentWidget() != nullptr) {
            for (QWidget* other :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const bool texted =
                    qobject_cast<QAbstractButton*>(other) || qobject_cast<QLabel*>(other);
                if (other == w || !texted || !other->isVisibleTo(root)) continue;
                // Beside, in one row; controls one above the other may share a pixel line.
                if (std::abs(other->geometry().center().y() - w->geometry().center().y()) * 2 >=
                    w->height())
                    continue;
                // Reached only when the two centres are less than half of this control's height
                // apart: at a height of 24 an offset of 11 is the same row, 12 is not.
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << what << " \"" << S(text) << "\" lies over " << S(other->objectName());
            }
        }
        if (QWidget* parent = w->parentWidget(); parent && parent != root->parentWidget()) {
            // geometry() is given in the parent's coordinates, so it compares directly with the
            // parent's rect(). A control in a nested container is held against that container, not
            // against `root`.
            EXPECT_TRUE(parent->rect().contains(w->geometry()))
                << what << " lies outside its parent " << S(parent->objectName());
        }
    }
}

// The mnemonics of the buttons and labels a user reaches at once in `scope` are unique.
void ExpectUniqueMnemonics(QWidget* scope, const std::string& where,
                           const std::vector<QWidget*>& skip = {}) {
    std::map<QChar, QString> seen;
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(scope) || std::find(skip.begin(), skip.end(), w) != skip.end())
            continue;
        bool skipped = false;
        // Looks up the chain of parents, so a container in `skip` takes everything inside it out
        // of the check too.
        for (QWidget* p = w->parentWidget(); p && p != scope; p = p->parentWidget())
            if (std::find(skip.begin(), skip.end(), p) != skip.end()) skipped = true;
        if (skipped) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        const QChar m = Mnemonic(text);
        if (m.isNull()) continue;
        // emplace leaves an existing entry alone, so on a clash `it` still points to the earlier
        // text and the message can name both.
        const auto [it, fresh] = seen.emplace(m, text);
        EXPECT_TRUE(fresh) << where << ": \"" << S(text) << "\" and \"" << S(it->second)
                           << "\" share the mnemonic " << S(QString(m));
    }
}

// Each submenu gets a map of its own, so a letter may serve again one level down; the item that
// opens the submenu still counts in the menu it stands in. `where` grows by that item's text on
// the way down, so a failure shows the path.
void ExpectUniqueMnemonics(QMenu* menu, const std::string& where) {
    std::map<QChar, QString> seen;
    for (QAction* a : menu->actions()) {
        if (a->menu()) ExpectUniqueMnemonics(a->menu(), where + " > " + S(Shown(a->text())));
        const QChar m = Mnemonic(a->text());
        if (m.isNull()) continue;
        const auto [it, fresh] = seen.emplace(m, a->text());
        EXPECT_TRUE(fresh) << where << ": \"" << S(a->text()) << "\" and \"" << S(it->second)
                           << "\" share the mnemonic " << S(QString(m));
    }
}

// Shows `dialog` as the user would see it, with its layout done.
void Settle(QWidget* dialog) {
    // Layout requests posted while the first round of events runs are delivered in the second,
    // before anything is measured.
    dialog->show();
    QApplication::processEvents();
    QApplication::processEvents();
}

// Runs `look` on the modal dialog that `open` shows, then closes it.
void OnModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
    // `open` blocks in the dialog's own event loop, so the check is queued first and runs from
    // inside that loop. The timer keeps its own copy of `look`, since it may fire after this
    // function has returned.
    QTimer::singleShot(0, [look] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        QApplication::processEvents();
        look(modal);
        // Ends the dialog's loop; without it `open` would not return and the test would hang.
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    open();
}

// The parameter is the language code, which picks the translation files and starts the failure
// messages. Translators go in before the base set-up and come out after the base tear-down, so
// everything the base class does falls between the two.
class Languages : public ts::WindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        language_ = GetParam();
        if (!English()) {
            // Qt searches the translator installed last first, so Corvane's own file is asked
            // before Qt's. English needs neither, as the texts in the source are English.
            for (auto [file, folder] :
                 {std::pair{QStringLiteral("qtbase_%1.qm"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
                  std::pair{QStringLiteral("corvane_%1.qm"),
                            QStringLiteral(CORVANE_TRANSLATIONS)}}) {
                auto translator = std::make_unique<QTranslator>();
                // A file that does not load fails the test here; going on would measure English
                // texts under another language's name.
                ASSERT_TRUE(translator->load(file.arg(QLatin1String(language_)), folder))
                    << S(folder) << "/" << S(file.arg(QLatin1String(language_)));
                QCoreApplication::installTranslator(translator.get());
                // Installing does not pass ownership, so the translator is kept here until
                // tear-down; moving the pointer leaves the object where it is.
                translators_.push_back(std::move(translator));
            }
        }
        ts::WindowTest::SetUp();
    }
    void TearDown() override {
        ts::WindowTest::TearDown();
        for (auto& t : translators_) QCoreApplication::removeTranslator(t.get());
    }
    bool English() const { return std::string(language_) == "en"; }
    // A text the user reads: the English source in English, anything else in a translation.
    void ExpectTranslated(const QString& shown, const char* english, const std::string& where) {
        // In a translation only a difference from the English is asked for, not a right wording,
        // so a text spelt alike in both languages cannot be checked this way.
        if (English())
            EXPECT_EQ(S(shown), english) << where;
        else
            EXPECT_NE(S(shown), english) << where << " is not translated";
    }
    std::string Where(const char* dialog) const { return std::string(language_) + " " + dialog; }

    const char* language_ = "en";
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Dialogs that run their own event loop go through OnModal; the others are built here, settled and
// destroyed at the end of their block, before the next one opens. Each is checked for a translated
// text, for whole texts and for unique mnemonics.
TEST_P(Languages, EveryDialogShowsItsTextsWhole) {
    OnModal(
        [&] {
            std::string chosen;
            dialogs::ShowOpenDialog(Frame(), tmp.path(), chosen);
        },
        [&](QWidget* d) {
            ExpectTranslated(d->windowTitle(), "Corvane - Open Zipfile   ", Where("Open"));
            ExpectWhole(d, Where("Open"));
            // The type list shows fixed texts: its longest one fits.
            auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            // The icon's width is added to each entry, as an icon takes its room from the same
            // line.
            for (int i = 0; i < types->count(); ++i)
                EXPECT_LE(types->fontMetrics().horizontalAdvance(types->itemText(i)) +
                              types->iconSize().width(),
                          types->width())
                    << Where("Open") << " type list cuts \"" << S(types->itemText(i)) << "\"";
            ExpectUniqueMnemonics(d, Where("Open"));
        });

    {
        dialogs::ExtractDialog d(Frame(), tmp.path(), dialogs::ExtractValuesOf(settings, ""));
        Settle(&d);
        ExpectTranslated(d.windowTitle(), "Corvane - Extract Zipfile", Where("Extract"));
        ExpectWhole(&d, Where("Extract"));
        // English keeps its original pair "&Overwrite" and "S&ource folder".
        std::vector<QWidget*> skip;
        // Both texts give the mnemonic 'o', so in English this button is left out; a translation
        // has to keep all of them apart.
        if (English()) skip.push_back(d.findChild<QWidget*>(id::ObjectId(id::SourceFolderButton)));
        ExpectUniqueMnemonics(&d, Where("Extract"), skip);
    }
    {
        dialogs::NewFolderDialog d(Frame(), tmp.path(), tmp / "archive.zip");
        Settle(&d);
        ExpectTranslated(d.accessibleName(), "New Folder", Where("New Folder"));
        ExpectWhole(&d, Where("New Folder"));
        ExpectUniqueMnemonics(&d, Where("New Folder"));
    }
    {
        dialogs::PasswordDialog d(Frame(), {tmp / "archive.zip", "member.txt", true});
        Settle(&d);
        ExpectTranslated(d.windowTitle(), "Password", Where("Password"));
        ExpectWhole(&d, Where("Password"));
        ExpectUniqueMnemonics(&d, Where("Password"));
    }
    OnModal([&] { options::SelectEditor(Frame()); },
            [&](QWidget* d) {
                ExpectTranslated(d->windowTitle(), "Corvane - Select Editor",
                                 Where("Select Editor"));
                ExpectWhole(d, Where("Select Editor"));
                ExpectUniqueMnemonics(d, Where("Select Editor"));
            });
    {
        // The progress window of extract here, with its longest figures.
        batch::ProgressWindow w({});
        w.Begin(tmp / "archive.zip", util::kDefaultCodePage);
        engine::ProgressReading r;
        // The figures need not agree with each other: the remaining 827,000,000 at this rate per
        // second would take under two seconds, while 3725 seconds are 1 hour, 2 minutes and 5
        // seconds. They have to be in before Settle, so that their texts are the ones measured.
        r.done = 423'000'000;
        r.total = 1'250'000'000;
        r.rate = 615'000'000;
        r.secondsLeft = 3725;
        w.Progress(r);
        Settle(&w);
        ExpectTranslated(w.CancelButton()->text(), "Cancel", Where("progress window"));
        ExpectWhole(&w, Where("progress window"));
        ExpectUniqueMnemonics(&w, Where("progress window"));
    }
    {
        std::unique_ptr<QDialog> d(Client()->OpenOptionsDialog());
        Settle(d.get());
        ExpectTranslated(d->windowTitle(), "Corvane - Options", Where("Options"));
        auto* tabs = d->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            // ExpectWhole passes over controls on a page that is not in front, so each page is
            // brought forward and laid out before its check.
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const std::string page = Where("Options") + " page " + S(tabs->tabText(i));
            ExpectWhole(d.get(), page);
            // One page at a time is in reach of the keys.
            ExpectUniqueMnemonics(tabs->widget(i), page);
        }
    }
}

TEST_P(Languages, ThePopupMenuAndItsSubmenusHaveUniqueMnemonics) {
    QMenu* popup = Client()->Popup();
    ExpectTranslated(popup->actions().value(0)->text(), "Open &Zipfile", Where("popup"));
    ExpectUniqueMnemonics(popup, Where("popup"));
    // Every item of the top menu must have a mnemonic; the items of submenus are held only to
    // having no two alike.
    for (QAction* a : popup->actions())
        EXPECT_FALSE(Mnemonic(a->text()).isNull()) << Where("popup") << " " << S(a->text());
}

// Each code but "en" needs both translation files, as the set-up fails without them. The code also
// becomes the end of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, Languages, ::testing::Values("en", "de", "fr", "es", "ru"),
                         [](const auto& info) { return std::string(info.param); });

// The locale chooses the language: English and the C locale none, another language the
// nearest one shipped, one not shipped none.
TEST(LanguageChoice, TheLocaleChoosesAShippedLanguageOrNone) {
    const QString folder = QStringLiteral(CORVANE_TRANSLATIONS);
    const struct {
        QLocale locale;
        const char* want;
    } cases[] = {
        {QLocale::c(), ""},
        {QLocale(QStringLiteral("en_US")), ""},
        {QLocale(QStringLiteral("en_GB")), ""},
        {QLocale(QStringLiteral("de_DE")), "de"},
        {QLocale(QStringLiteral("de_AT")), "de"},
        {QLocale(QStringLiteral("fr_CA")), "fr"},
        {QLocale(QStringLiteral("es_MX")), "es"},
        {QLocale(QStringLiteral("ru_RU")), "ru"},
        {QLocale(QStringLiteral("ja_JP")), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(app::ChosenLanguage(c.locale, folder)), c.want) << S(c.locale.name());
    // The choice depends on the files in the folder and not on the locale alone: German gets
    // nothing from a folder that does not exist.
    EXPECT_EQ(
        S(app::ChosenLanguage(QLocale(QStringLiteral("de_DE")), QStringLiteral("/nonexistent"))),
        "");
}

}  // namespace

namespace {

// The start installs Qt's own texts and Corvane's for a shipped language, none for English.
TEST(LanguageChoice, LoadingALanguageTranslatesQtsButtonsAndCorvanesTexts) {
    const QString folder = QStringLiteral(CORVANE_TRANSLATIONS);
    // Translations are kept by context, so a lookup under another context would miss this window's
    // texts and return the source text.
    const char* context = "mainwin::ClientWindow";
    EXPECT_EQ(S(app::LoadLanguage(QLocale(QStringLiteral("en_US")), folder)), "");
    EXPECT_EQ(S(QCoreApplication::translate(context, "&Test")), "&Test");
    EXPECT_EQ(S(app::LoadLanguage(QLocale(QStringLiteral("de_DE")), folder)), "de");
    EXPECT_EQ(S(QCoreApplication::translate(context, "&Test")), "&Testen");
    // This text comes from Qt's own file, the one above from Corvane's, so the pair shows that
    // both were loaded.
    EXPECT_EQ(S(QCoreApplication::translate("QPlatformTheme", "Cancel")), "Abbrechen");
    // The translators are children of the application object, and deleting one also uninstalls it.
    // Left in place, they would turn the texts of later tests in this process to German.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) delete t;
    EXPECT_EQ(S(QCoreApplication::translate(context, "&Test")), "&Test");
}

TEST(LanguageChoice, TheInstalledProgramFindsItsTranslationsBesideIt) {
    // The folder is worked out from the program's own path: one level up from bin, then
    // share/corvane/translations, so /usr and /opt/x both work.
    EXPECT_EQ(S(app::TranslationsFolder(QStringLiteral("/usr/bin/corvane"))),
              "/usr/share/corvane/translations");
    EXPECT_EQ(S(app::TranslationsFolder(QStringLiteral("/opt/x/bin/corvane"))),
              "/opt/x/share/corvane/translations");
    EXPECT_EQ(S(app::TranslationsFolder(QStringLiteral(CORVANE_BINARY))), CORVANE_TRANSLATIONS);
}

}  // namespace
