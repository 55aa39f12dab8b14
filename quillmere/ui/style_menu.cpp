/*
 * Builds the style menu and keeps its checks in step with m_choice, which alone holds the chosen
 * style and language. Well-known styles, the style dialog and the file dialog all lead to
 * chooseFile(), while the built-in style and the languages call m_choice directly. Each of these
 * ways ends with showChecks() and then m_changed(), in that order. The language entries are
 * created on the submenu's first opening and the style dialog on its first use.
 */
#include "style_menu.h"

#include "style_dialog.h"

#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style_catalogue.h"
#include "quillmere/ui/export/style_choice.h"
#include "toolkit/message_box.h"

#include <QActionGroup>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace quillmere {
namespace {

// The views point at string literals; the menu turns them into QString where Qt needs a string of
// its own.
struct WellKnownStyle {
    QStringView caption;
    QStringView id;  // the installed file's name without .csl
    QStringView objectName;
};

// The styles students are asked for most, one mnemonic each.
constexpr std::array kWellKnownStyles{
    WellKnownStyle{u"&APA", u"apa", u"MnStyleApa"},
    WellKnownStyle{u"&MLA", u"modern-language-association", u"MnStyleMla"},
    WellKnownStyle{u"&Chicago (Author-Date)", u"chicago-author-date", u"MnStyleChicagoAuthorDate"},
    WellKnownStyle{u"Chicago (&Notes and Bibliography)", u"chicago-note-bibliography",
                   u"MnStyleChicagoNotes"},
    WellKnownStyle{u"&Harvard", u"harvard-cite-them-right", u"MnStyleHarvard"},
    WellKnownStyle{u"&IEEE", u"ieee", u"MnStyleIeee"},
    WellKnownStyle{u"&Vancouver", u"vancouver", u"MnStyleVancouver"},
};
static_assert(kWellKnownStyles.size() == 7);

// Names of the dynamic properties that tie an action to its style id or language code;
// showChecks() reads them back to decide which action is checked.
constexpr const char* kStyleIdProperty = "styleId";
constexpr const char* kLanguageProperty = "language";

// "Deutsch (de-DE)", with its first letter as mnemonic.
QString languageCaption(const QString& code)
{
    const QString name = QLocale(code).nativeLanguageName();
    const QString caption = name.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(name, code);
    return u'&' + caption;
}

// The folder's files by name, picked out by hand: a name filter would compile a regular
// expression and run it over every entry, which costs more than the listing itself.
QStringList installedLanguages()
{
    const QLatin1StringView prefix("locales-");
    const QLatin1StringView suffix(".xml");
    QStringList codes;
    const QStringList files =
        QDir(styles::defaultLocaleFolder()).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The name must be longer than both parts together: a bare "locales-.xml" would yield an
        // empty code, which stands for the style's own language. "locales-de-DE.xml" has 17
        // characters, and taking off 8 and 4 leaves the 5 of "de-DE".
        if (file.size() > prefix.size() + suffix.size()
            && file.startsWith(prefix, Qt::CaseInsensitive)
            && file.endsWith(suffix, Qt::CaseInsensitive))
            codes << file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return codes;
}

}  // namespace

// `choice` is held by reference and has to outlive the menu. `changed` is called without a test,
// so it must hold a function.
StyleMenu::StyleMenu(QMenuBar* bar, StyleChoice& choice, QWidget* window,
                     std::function<void()> changed)
    : QObject(window)
    , m_choice(choice)
    , m_window(window)
    , m_changed(std::move(changed))
    , m_styles(new QActionGroup(this))
    , m_languages(new QActionGroup(this))
    , m_fileDialog(QStringLiteral("CSL Style (*.csl)|*.csl"))
{
    QMenu* menu = bar->addMenu(QStringLiteral("&Style"));
    menu->setObjectName(QStringLiteral("MnStyle"));
    // At most one style is checked, and none when the chosen file is not among the entries. This
    // policy also lets a click uncheck the checked entry, which showChecks() then puts right.
    m_styles->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    m_builtIn = menu->addAction(QStringLiteral("&Built-in Style"));
    m_builtIn->setObjectName(QStringLiteral("MnStyleBuiltIn"));
    m_builtIn->setCheckable(true);
    m_styles->addAction(m_builtIn);
    // triggered comes from the user choosing the entry, not from setChecked(), so showChecks()
    // cannot start another choice.
    connect(m_builtIn, &QAction::triggered, this, [this] {
        m_choice.chooseBuiltIn();
        showChecks();
        m_changed();
    });
    for (const WellKnownStyle& style : kWellKnownStyles) {
        QAction* action = menu->addAction(style.caption.toString());
        action->setObjectName(style.objectName.toString());
        action->setCheckable(true);
        action->setProperty(kStyleIdProperty, style.id.toString());
        m_styles->addAction(action);
        connect(action, &QAction::triggered, this, [this, id = style.id.toString()] {
            const QString path = styles::resolveStyle(id, styles::defaultStyleFolder());
            // An id that resolves to no file is passed on as it is, so that a refusal can still
            // name the style.
            chooseFile(path.isEmpty() ? id : path);
        });
    }
    menu->addSeparator();
    QAction* other = menu->addAction(QStringLiteral("&Other Style\u2026"));
    other->setObjectName(QStringLiteral("MnStyleOther"));
    connect(other, &QAction::triggered, this, &StyleMenu::showOtherStyles);
    QAction* fromFile = menu->addAction(QStringLiteral("&From File\u2026"));
    fromFile->setObjectName(QStringLiteral("MnStyleFromFile"));
    connect(fromFile, &QAction::triggered, this, &StyleMenu::showFromFile);
    menu->addSeparator();
    QMenu* languages = menu->addMenu(QStringLiteral("&Language"));
    languages->setObjectName(QStringLiteral("MnStyleLanguage"));
    buildLanguages(languages);
    showChecks();
}

void StyleMenu::buildLanguages(QMenu* menu)
{
    // Listing the installed languages, naming fifty of them and laying out their entries is
    // left until the submenu first opens: the window's first frame shows none of it, and
    // nothing but the submenu offers them.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // The submenu is filled once. The entry for the style's own language is always added, so
        // the group is no longer empty afterwards even if no locale file was found.
        if (!m_languages->actions().isEmpty())
            return;
        // The list starts with one empty code, the entry for the style's own language.
        QStringList codes{QString()};
        codes << installedLanguages();
        for (const QString& code : std::as_const(codes)) {
            auto* action = new QAction(code.isEmpty() ? QStringLiteral("&Style's Own Language")
                                                      : languageCaption(code),
                                       menu);
            action->setObjectName(QStringLiteral("MnLanguage") + code);
            action->setCheckable(true);
            action->setProperty(kLanguageProperty, code);
            connect(action, &QAction::triggered, this, [this, code] {
                const QString reason = m_choice.chooseLanguage(code);
                if (!reason.isEmpty())
                    toolkit::showMessage(m_window, reason);
                // The click has already moved the check, so after a refusal this sets it back to
                // the language m_choice reports.
                showChecks();
                m_changed();
            });
            m_languages->addAction(action);
        }
        menu->addActions(m_languages->actions());
        // The constructor's showChecks() ran before these actions existed, so their checks are set
        // here for the first time.
        showChecks();
    });
}

void StyleMenu::chooseFile(const QString& path)
{
    // An empty reason means the file was accepted. After a refusal the checks are still refreshed
    // and m_changed() is still called.
    const QString reason = m_choice.chooseFile(path);
    if (!reason.isEmpty()) {
        // Both arguments go into one arg() call, so a "%2" inside the path is not taken for the
        // place of the reason.
        toolkit::showMessage(m_window, QStringLiteral("This style could not be used:\n    %1\n"
                                                      "Reason: %2")
                                           .arg(QDir::toNativeSeparators(path), reason));
    }
    showChecks();
    m_changed();
}

void StyleMenu::showOtherStyles()
{
    // The dialog is kept after it closes and opened again later with its list and search text as
    // they were. Connecting only here keeps one choice from calling chooseFile() twice.
    if (!m_dialog) {
        m_dialog = new StyleDialog(styles::defaultStyleFolder(), m_window);
        connect(m_dialog, &StyleDialog::styleChosen, this, &StyleMenu::chooseFile);
    }
    m_dialog->open();
}

void StyleMenu::showFromFile()
{
    // Without a chosen file nothing changes, and m_changed() is not called.
    if (const std::optional<toolkit::ChosenFile> chosen = m_fileDialog.showOpen(m_window))
        chooseFile(chosen->path);
}

void StyleMenu::showChecks()
{
    const QString file = m_choice.file();
    for (QAction* action : m_styles->actions()) {
        const QString id = action->property(kStyleIdProperty).toString();
        // Files are compared by resolved path, so a well-known style picked in either dialog is
        // checked here too if the paths agree. An empty file means the built-in style; the test
        // for it keeps an entry whose id resolves to nothing from matching that empty path.
        action->setChecked(
            action == m_builtIn
                ? file.isEmpty()
                : !file.isEmpty()
                      && file == styles::resolveStyle(id, styles::defaultStyleFolder()));
    }
    for (QAction* action : m_languages->actions()) {
        action->setChecked(action->property(kLanguageProperty).toString() == m_choice.language());
    }
}

}  // namespace quillmere
