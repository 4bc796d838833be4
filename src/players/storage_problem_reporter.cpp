#include "players/storage_problem_reporter.h"

namespace zandrel {

namespace {

std::string FolderOf(const FileResult& failure) {
    std::string folder = failure.file().parent_path().string();
    if (folder.empty()) {
        return "./";
    }
    return folder.back() == '/' ? folder : folder + '/';
}

}  // namespace

std::string StorageProblemText(const FileResult& failure) {
    return "Zandrel cannot keep its data in the folder\r\r" + FolderOf(failure) +
           "\r\rReason: " + failure.error().message() + " (" + failure.file().filename().string() +
           ").";
}

bool CheckStorage(StorageProblemReporter* storage, const FileResult& result) {
    return storage != nullptr ? storage->Check(result) : static_cast<bool>(result);
}

bool StorageProblemReporter::Check(const FileResult& result) {
    if (result) {
        return true;
    }
    if (told_) {
        return false;
    }
    told_ = true;
    MessageRequest warning;
    warning.text = StorageProblemText(result) +
                   "\r\rYou may go on playing, but changes to players, bankrolls and high scores "
                   "may be lost when the game closes.";
    warning.title = "Game Data Not Saved";
    warning.icon = MessageIcon::Exclamation;
    effects_.ShowMessage(warning);
    return false;
}

bool StorageProblemReporter::CheckRequest(const FileResult& result, const std::string& whatFailed,
                                          const std::string& title) {
    if (result) {
        return true;
    }
    told_ = true;
    MessageRequest refusal;
    refusal.text = whatFailed + "\r\r" + StorageProblemText(result);
    refusal.title = title;
    refusal.icon = MessageIcon::Exclamation;
    effects_.ShowMessage(refusal);
    return false;
}

}  // namespace zandrel
