/*
 * Words the messages about data files that could not be read or written, and keeps failed saves so
 * that they can be tried again. Save is the usual way in: it retries what is waiting, runs the new
 * write, keeps it under its key if it fails, and lets Note decide whether the player is warned.
 * Note warns once per kind of data and arms the warning again only after a success with nothing of
 * that kind still waiting. The functions that build a MessageRequest only return it; showing it is
 * a separate step.
 */
#include "players/storage_problem_reporter.h"

#include <utility>

#include "common/translation.h"

namespace zandrel {

namespace {

// The folder with a closing slash: "data/roster" gives "data/", a bare file name gives "./", and a
// root that already ends in a slash gets no second one.
std::string FolderOf(const FileResult& failure) {
    std::string folder = failure.file().parent_path().string();
    if (folder.empty()) {
        return "./";
    }
    return folder.back() == '/' ? folder : folder + '/';
}

// What stays in memory, and when it reaches the disk after all.
std::string WhatIsKept(StoredData kind) {
    switch (kind) {
        case StoredData::PlayerRecord:
            return Translate(
                "zandrel::StorageProblemReporter",
                "You may go on playing: the game keeps your bankroll and preferences and "
                "tries to save them again at every change, but money won or lost may be "
                "gone when the game closes before the folder takes it.");
        case StoredData::TopTen:
            return Translate(
                "zandrel::StorageProblemReporter",
                "You may go on playing: the game keeps the high scores and tries to save them "
                "again at every change, but a new high score may be gone when the game "
                "closes before the folder takes it.");
        case StoredData::History:
            return Translate(
                "zandrel::StorageProblemReporter",
                "You may go on playing: your bankroll and the high scores are kept as ever. The "
                "game tries again at every change to enter the games just played into your "
                "history, but they may be missing from it when the game closes before the "
                "database takes them.");
    }
    // Reached only by a value outside the three kinds, since each case returns.
    return {};
}

}  // namespace

// Holds only the part common to all write failures: Note adds what is kept after it, and
// CheckRequest puts the failed request before it.
std::string StorageProblemText(const FileResult& failure) {
    //: %1 is a folder's path, %2 why the system refused (a sentence of its own, no full stop),
    //: %3 the file's name. Carriage returns break the lines.
    return WithArguments(
        Translate("zandrel::StorageProblemReporter",
                  "Zandrel cannot keep its data in the folder\r\r%1\r\rReason: %2 (%3)."),
        {FolderOf(failure), failure.error().message(), failure.file().filename().string()});
}

// Built from the failure alone, so it names the file's whole path, where StorageProblemText splits
// folder and file name.
MessageRequest RosterNotReadMessage(const FileResult& failure) {
    //: %1 is the players file's path, %2 why the system refused (no full stop of its own).
    //: Carriage returns break the lines.
    return Notice(
        WithArguments(
            Translate(
                "zandrel::StorageProblemReporter",
                "The players file could not be read, so no player is listed.\r\r%1\r\rReason: %2."
                "\r\rThe file is left exactly as it is: the game does not write over it. "
                "Move it away or mend it, then start the game again to see its players."),
            {failure.file().string(), failure.error().message()}),
        Translate("zandrel::StorageProblemReporter", "Players Not Read"), MessageIcon::Exclamation);
}

MessageRequest TopTenNotReadMessage(const FileResult& failure) {
    MessageRequest message;
    //: %1 is the top ten file's path, %2 why the system refused (no full stop of its own).
    //: Carriage returns break the lines.
    message.text = WithArguments(
        Translate("zandrel::StorageProblemReporter",
                  "The high scores file could not be read, so no high score is listed.\r\r%1\r\r"
                  "Reason: %2.\r\rThe file is left exactly as it is: the game does not write over "
                  "it, and no score enters it. Move it away or mend it, then start the game again "
                  "to see its high scores."),
        {failure.file().string(), failure.error().message()});
    message.title = Translate("zandrel::StorageProblemReporter", "High Scores Not Read");
    message.icon = MessageIcon::Exclamation;
    return message;
}

// Takes two paths instead of a FileResult, because the text tells where the database went and
// gives no system reason.
MessageRequest HistorySetAsideMessage(const std::filesystem::path& database,
                                      const std::filesystem::path& setAside) {
    //: %1 is the history database's path, %2 the path it was moved to.
    //: Carriage returns break the lines.
    return Notice(
        WithArguments(Translate("zandrel::StorageProblemReporter",
                                "The history of your games could not be read: the database is "
                                "damaged or not one of this game's.\r\r%1\r\rIt is set aside "
                                "exactly as it was, under\r\r%2\r\rand a new history begins "
                                "with the next game. The players and their bankrolls are not "
                                "touched."),
                      {database.string(), setAside.string()}),
        Translate("zandrel::StorageProblemReporter", "History Set Aside"),
        MessageIcon::Exclamation);
}

MessageRequest SetAsideMessage(const std::filesystem::path& roster,
                               const std::vector<SetAsideLine>& lines) {
    // Keeps the message readable when much of the file is damaged: 25 lines show the first 20
    // numbers and then ", ...", while exactly 20 show no dots.
    constexpr std::size_t kMostNumbersShown = 20;
    std::string numbers;
    for (std::size_t i = 0; i < lines.size() && i < kMostNumbersShown; ++i) {
        numbers += (i == 0 ? "" : ", ") + std::to_string(lines[i].number);
    }
    if (lines.size() > kMostNumbersShown) {
        numbers += ", ...";
    }
    // The full number of lines, not just those whose numbers are shown; Translate puts it in for
    // %n.
    const int count = static_cast<int>(lines.size());
    MessageRequest message;
    //: %n is how many lines were set aside, %1 the players file's path, %2 the numbers of
    //: those lines in the file, such as "3, 7". Carriage returns break the lines.
    message.text = WithArguments(
        Translate("zandrel::StorageProblemReporter",
                  "Part of the players file cannot be read as players, so it is set aside and not "
                  "listed.\r\r%1\r\rLines set aside: %n\rLine numbers: %2\r\rWhat is set aside "
                  "stays in the file exactly as it is: the game does not write over it. Mend it or "
                  "move it away, then start the game again to see its players.",
                  nullptr, count),
        {roster.string(), numbers});
    message.title = Translate("zandrel::StorageProblemReporter", "Players Set Aside");
    message.icon = MessageIcon::Exclamation;
    return message;
}

// Without a reporter the write runs once and its result is all the caller gets: nothing is kept
// for a retry and no warning is shown.
bool SaveThrough(StorageProblemReporter* storage, StoredData kind, const std::string& key,
                 const std::function<FileResult()>& write) {
    return storage != nullptr ? storage->Save(kind, key, write) : static_cast<bool>(write());
}

// Returns whether this write succeeded, even if others still wait. A failed write is stored and
// called again later, so whatever it refers to must stay valid until it succeeds, is replaced
// under the same key or is dropped by Forget.
bool StorageProblemReporter::Save(StoredData kind, const std::string& key,
                                  std::function<FileResult()> write) {
    // The newer write carries everything the kept one would have.
    kept_.erase(key);
    // Comes after the erase, so an outdated write for this key is not run again, and before the
    // new write, so that Note sees only the writes that still fail.
    RetryKeptWrites();
    const FileResult result = write();
    if (!result) {
        // Moved only now, since the write had to be called first; a kept write remembers its kind
        // so that Note can tell which losses are still open.
        kept_.insert_or_assign(key, KeptWrite{kind, std::move(write)});
    }
    return Note(kind, result);
}

// Tells of the same set of lines once per reporter. The texts are compared, not the line numbers,
// so lines that merely moved within the file are not reported again, while a changed or additional
// line is.
void StorageProblemReporter::TellSetAside(const std::filesystem::path& roster,
                                          const std::vector<SetAsideLine>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const SetAsideLine& line : lines) {
        texts.push_back(line.text);
    }
    // The empty check comes first, so an empty list is never recorded; the insert both looks the
    // texts up and remembers them.
    if (lines.empty() || !toldSetAside_.insert(std::move(texts)).second) {
        return;
    }
    effects_.ShowMessage(SetAsideMessage(roster, lines));
}

// For a write the caller has already carried out: it shares the once-per-kind warning with Save,
// but nothing is kept to be retried.
bool StorageProblemReporter::Check(StoredData kind, const FileResult& result) {
    return Note(kind, result);
}

// An unknown key changes nothing. The warning state stays as it is until the next success of that
// kind.
void StorageProblemReporter::Forget(const std::string& key) {
    kept_.erase(key);
}

void StorageProblemReporter::RetryKeptWrites() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Copied because the entry is gone by the time Note needs its kind.
        const StoredData kind = it->second.kind;
        if (it->second.write()) {
            // Erased before Note runs, or the finished write would still count as waiting. With
            // two player records kept, the first success leaves the warning state alone and the
            // second clears it.
            it = kept_.erase(it);
            Note(kind, FileResult());
        } else {
            // A retry that fails again stays in place without a message.
            ++it;
        }
    }
}

// Returns whether the result was a success, whether or not a message was shown. Two failures in a
// row give one warning; a failure after the state was cleared warns anew.
bool StorageProblemReporter::Note(StoredData kind, const FileResult& result) {
    bool& told = told_[Index(kind)];
    if (result) {
        // The loss is over only when nothing of that kind waits any more.
        for (const auto& [key, kept] : kept_) {
            if (kept.kind == kind) {
                return true;
            }
        }
        told = false;
        return true;
    }
    if (told) {
        return false;
    }
    // Set before the message is shown, so a further failure of this kind arriving while it is open
    // adds no second one.
    told = true;
    const MessageRequest warning =
        Notice(StorageProblemText(result) + "\r\r" + WhatIsKept(kind),
               Translate("zandrel::StorageProblemReporter", "Game Data Not Saved"),
               MessageIcon::Exclamation);
    effects_.ShowMessage(warning);
    return false;
}

// Reports every failure, without regard to the once-per-kind state and without changing it, so a
// refused request is answered each time. Nothing is kept for a retry.
bool StorageProblemReporter::CheckRequest(const FileResult& result, const std::string& whatFailed,
                                          const std::string& title) {
    if (result) {
        return true;
    }
    const MessageRequest refusal =
        Notice(whatFailed + "\r\r" + StorageProblemText(result), title, MessageIcon::Exclamation);
    effects_.ShowMessage(refusal);
    return false;
}

}  // namespace zandrel
