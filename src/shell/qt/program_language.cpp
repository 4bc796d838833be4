#include "shell/qt/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/translation.h"
#include "shell/language_choice.h"

namespace zandrel {
namespace {

constexpr const char* kCatalogPrefix = "zandrel_";

QString chosenLanguage;

std::vector<std::string> ShippedLanguages(const QString& folder) {
    std::vector<std::string> shipped;
    // Matched by hand: a wildcard filter would load the regular-expression library
    // at every start for this alone.
    const QString prefix = kCatalogPrefix;
    const QString suffix = ".qm";
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix) && file.endsWith(suffix)) {
            shipped.push_back(
                file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size())
                    .toStdString());
        }
    }
    return shipped;
}

std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation,
                            int count) {
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

// A pseudo-language of the developers' has no locale of its own: its figures stay English.
QLocale LocaleOf(const QString& language) {
    const QLocale locale(language);
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

// Qt gives French a narrow no-break space, which the game's faces do not all draw; the ordinary
// no-break space groups the same way.
std::string GroupSeparatorOf(const QLocale& locale) {
    QString separator = locale.groupSeparator();
    separator.replace(QChar(0x202F), QChar(0x00A0));
    return separator.toStdString();
}

void InstallCatalog(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void LoadLanguage(const QString& language, const QString& programFolder) {
    chosenLanguage = language;
    InstallTextTranslator(TranslateWithQt);
    if (language.isEmpty()) {
        return;
    }
    InstallCatalog("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallCatalog(kCatalogPrefix + language,
                   QDir(programFolder).filePath(kTranslationsFolderName));
    const QLocale locale = LocaleOf(language);
    QLocale::setDefault(locale);
    SetMoneyGroupSeparator(GroupSeparatorOf(locale));
}

QString LoadProgramLanguage(const QString& programFolder) {
    const QString language = QString::fromStdString(
        ChooseLanguage(DesktopLanguages(std::getenv),
                       ShippedLanguages(QDir(programFolder).filePath(kTranslationsFolderName))));
    LoadLanguage(language, programFolder);
    return language;
}

QString ProgramLanguage() {
    return chosenLanguage;
}

}  // namespace zandrel
