#include "style_choice.h"

#include "quillmere/styles/locale_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quillmere {
namespace {

const QString kFileKey = QStringLiteral("style/file");
const QString kLanguageKey = QStringLiteral("style/language");

}  // namespace

std::unique_ptr<QSettings> windowSettings()
{
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Quillmere"),
                                       QCoreApplication::applicationName());
}

StyleChoice::StyleChoice() = default;
StyleChoice::~StyleChoice() = default;

QString StyleChoice::restore()
{
    const auto settings = windowSettings();
    m_language = settings->value(kLanguageKey).toString();
    const QString file = settings->value(kFileKey).toString();
    if (file.isEmpty())
        return {};
    const QString reason =
        QFileInfo::exists(file) ? load(file, m_language) : QStringLiteral("the file is not there");
    if (reason.isEmpty())
        return {};
    chooseBuiltIn();
    return QStringLiteral("The reference style chosen last time could not be used:\n    %1\n"
                          "Reason: %2\n\nThe built-in style is used instead.")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString StyleChoice::chooseFile(const QString& path)
{
    const QString reason = load(path, m_language);
    if (reason.isEmpty())
        remember();
    return reason;
}

void StyleChoice::chooseBuiltIn()
{
    m_list.reset();
    m_file.clear();
    remember();
}

QString StyleChoice::chooseLanguage(const QString& language)
{
    m_language = language;
    const QString reason = m_file.isEmpty() ? QString() : load(m_file, language);
    remember();
    return reason;
}

QString StyleChoice::load(const QString& path, const QString& language)
{
    StyledListResult loaded = loadStyledList(path, language, styles::defaultLocaleFolder());
    if (!loaded.list)
        return loaded.error;
    m_list = std::move(loaded.list);
    m_file = path;
    return {};
}

void StyleChoice::remember() const
{
    const auto settings = windowSettings();
    settings->setValue(kFileKey, m_file);
    settings->setValue(kLanguageKey, m_language);
}

}  // namespace quillmere
