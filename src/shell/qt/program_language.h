#pragma once

#include <QString>

namespace zandrel {

// The folder of the program folder that holds the game's translations.
inline constexpr const char* kTranslationsFolderName = "translations";

// Puts the game in the desktop's language, where it ships a translation: the game's own texts,
// Qt's for the buttons of its dialogs, the core's texts, and numbers and dollar amounts grouped
// as that language groups them. Returns the language ("de", "fr"...), empty for English.
QString LoadProgramLanguage(const QString& programFolder);

// Puts the game in one language of its translations folder ("de"), as LoadProgramLanguage does
// for the language it chooses; empty for English.
void LoadLanguage(const QString& language, const QString& programFolder);

// The language LoadProgramLanguage chose; the help opens its pages in that language's folder.
QString ProgramLanguage();

}  // namespace zandrel
