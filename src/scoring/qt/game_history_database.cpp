/*
 * Stores finished games in one SQLite table and reads them back by player, over a named Qt
 * connection that is opened at first need. Record hands its write to the storage reporter, which
 * may run it again later, while GamesOf reads at once and reports how that went. Both go through
 * Open, which has Prepare judge the file before anything is written to it. Failures leave as file
 * results, and only those that mean damage or a foreign file lead to SetAside and a fresh
 * database. Queries and handles must be gone before Close drops the connection.
 */
#include "scoring/qt/game_history_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "common/effects.h"
#include "players/storage_problem_reporter.h"

namespace zandrel {

namespace {

// The columns after the row's own number, in the order every statement names them.
constexpr const char* kColumns =
    "played_at, deal_number, player, game_number, won, hand_points, final_score, "
    "bankroll_after, one_pair, two_pairs, three_of_a_kind, straight, flush, full_house, "
    "four_of_a_kind, straight_flush, royal_flush, elapsed_seconds, hints_used, cards_left";
// Must equal the number of names in kColumns, as Write makes one placeholder for each: 8 up to
// bankroll_after, 9 hands and 3 closing figures make 20.
constexpr int kColumnCount = 20;

// What the rows are made of. A game is known by the figures that tell one game from
// another, so the same game entered twice is one row.
constexpr const char* kCreateTable =
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " played_at INTEGER NOT NULL,"
    " deal_number INTEGER NOT NULL,"
    " player BLOB NOT NULL,"
    " game_number INTEGER NOT NULL,"
    " won INTEGER NOT NULL,"
    " hand_points INTEGER NOT NULL,"
    " final_score INTEGER,"
    " bankroll_after INTEGER NOT NULL,"
    " one_pair INTEGER NOT NULL, two_pairs INTEGER NOT NULL,"
    " three_of_a_kind INTEGER NOT NULL, straight INTEGER NOT NULL, flush INTEGER NOT NULL,"
    " full_house INTEGER NOT NULL, four_of_a_kind INTEGER NOT NULL,"
    " straight_flush INTEGER NOT NULL, royal_flush INTEGER NOT NULL,"
    " elapsed_seconds INTEGER NOT NULL,"
    " hints_used INTEGER NOT NULL,"
    " cards_left INTEGER NOT NULL,"
    " UNIQUE (player, game_number, deal_number, won, hand_points, elapsed_seconds,"
    " hints_used, cards_left))";
// Serves GamesOf, which picks one player and wants the rows in id order, without a separate sort.
constexpr const char* kCreateIndex = "CREATE INDEX games_by_player ON games (player, id)";

// The version of the rows above; 0 is a database nobody has made anything in yet.
constexpr int kSchemaVersion = 1;
// How long SQLite keeps trying for a lock before it answers busy.
constexpr int kBusyWaitMilliseconds = 250;

// SQLite's primary result codes.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// An extended code keeps its primary code in the low byte: 266 is 256 + 10, so it counts as
// kSqliteIoError. A code that is no number becomes 0 and matches none of the constants.
int PrimaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xFF;
}

// The player goes in as a blob, so names are compared byte for byte and no text encoding is
// applied.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Names one pending write, both to the reporter and in keptKeys_. The player comes last because a
// name may hold blanks, which the numbers before it cannot.
std::string SaveKeyOf(const GameRecord& game) {
    return "history " + std::to_string(game.gameNumber) + ' ' + std::to_string(game.dealNumber) +
           ' ' + std::to_string(game.elapsedSeconds) + ' ' + std::to_string(game.handPoints) + ' ' +
           game.player;
}

// Reads by position, so the query must select exactly kColumns, and the order of the reads here
// must follow it.
GameRecord RecordOfRow(const QSqlQuery& row) {
    GameRecord game;
    int column = 0;
    game.playedAt = row.value(column++).toLongLong();
    game.dealNumber = row.value(column++).toUInt();
    const QByteArray player = row.value(column++).toByteArray();
    game.player.assign(player.constData(), static_cast<std::size_t>(player.size()));
    game.gameNumber = row.value(column++).toInt();
    game.won = row.value(column++).toInt() != 0;
    game.handPoints = row.value(column++).toInt();
    const QVariant finalScore = row.value(column++);
    // A null stays an absent score instead of turning into a score of 0.
    if (!finalScore.isNull()) {
        game.finalScore = finalScore.toInt();
    }
    game.bankrollAfter = row.value(column++).toInt();
    for (std::int16_t& count : game.handCounts) {
        count = static_cast<std::int16_t>(row.value(column++).toInt());
    }
    game.elapsedSeconds = row.value(column++).toInt();
    game.hintsUsed = row.value(column++).toInt();
    game.cardsLeft = row.value(column++).toInt();
    return game;
}

// Binds by position in the order of kColumns; a column added there needs its value at the same
// place here and in RecordOfRow.
void BindRecord(QSqlQuery& insert, const GameRecord& game) {
    insert.addBindValue(static_cast<qlonglong>(game.playedAt));
    insert.addBindValue(static_cast<qlonglong>(game.dealNumber));
    insert.addBindValue(Bytes(game.player));
    insert.addBindValue(game.gameNumber);
    insert.addBindValue(game.won ? 1 : 0);
    insert.addBindValue(game.handPoints);
    // A game without a final score binds a null of integer type, which RecordOfRow turns back into
    // no score.
    insert.addBindValue(game.finalScore ? QVariant(*game.finalScore)
                                        : QVariant(QMetaType::fromType<int>()));
    insert.addBindValue(game.bankrollAfter);
    for (std::int16_t count : game.handCounts) {
        insert.addBindValue(static_cast<int>(count));
    }
    insert.addBindValue(game.elapsedSeconds);
    insert.addBindValue(game.hintsUsed);
    insert.addBindValue(game.cardsLeft);
}

// The first name beside the database that nothing stands under yet, with room
// for its journal.
std::filesystem::path FreeSetAsideName(const std::filesystem::path& file) {
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on. The link itself is looked at,
    // not its target, so a dangling link also counts as taken.
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        std::error_code ignored;
        std::filesystem::path journal = candidate;
        journal += "-wal";
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored)) &&
            !std::filesystem::exists(std::filesystem::symlink_status(journal, ignored))) {
            return candidate;
        }
    }
}

}  // namespace

// Qt keeps connections by name for the whole process; the object's address in the name keeps two
// living histories apart. The file is not touched until the first Open.
GameHistoryDatabase::GameHistoryDatabase(std::filesystem::path file,
                                         StorageProblemReporter& storage, Effects& effects)
    : file_(std::move(file)),
      storage_(storage),
      effects_(effects),
      connection_(QStringLiteral("zandrel-history-%1").arg(reinterpret_cast<quintptr>(this))) {}

// The kept writes hold a pointer to this object, so the reporter must drop them before it is gone.
GameHistoryDatabase::~GameHistoryDatabase() {
    for (const std::string& key : keptKeys_) {
        storage_.Forget(key);
    }
    Close();
}

void GameHistoryDatabase::Record(const GameRecord& game) {
    const std::string key = SaveKeyOf(game);
    // The write holds its own copy of the game, so it can run again after the caller's record has
    // gone.
    if (storage_.Save(StoredData::History, key, [this, game] { return Write(game); })) {
        keptKeys_.erase(key);
    } else {
        keptKeys_.insert(key);
    }
}

std::vector<GameRecord> GameHistoryDatabase::GamesOf(const std::string& player) {
    std::vector<GameRecord> games;
    FileResult result = Open();
    if (result) {
        // The false asks for the connection without opening it, since Open has already done so.
        QSqlQuery select(QSqlDatabase::database(connection_, false));
        select.setForwardOnly(true);
        // The comma binds the player between a successful prepare and the exec, keeping all three
        // steps in one condition.
        if (select.prepare(QStringLiteral("SELECT %1 FROM games WHERE player = ? ORDER BY id")
                               .arg(QLatin1String(kColumns))) &&
            (select.addBindValue(Bytes(player)), select.exec())) {
            while (select.next()) {
                games.push_back(RecordOfRow(select));
            }
        } else {
            result = Failure(select.lastError());
        }
    }
    // The reporter hears of success as well as failure.
    if (!storage_.Check(StoredData::History, result)) {
        games.clear();
    }
    return games;
}

FileResult GameHistoryDatabase::Write(const GameRecord& game) {
    // A database found damaged only now is set aside, and the game goes into a new one.
    for (int attempt = 0;; ++attempt) {
        if (FileResult opened = Open(); !opened) {
            return opened;
        }
        // Declared outside the block below so that it outlives the query, which must be destroyed
        // before Close removes the connection.
        QSqlError error;
        {
            QSqlQuery query(QSqlDatabase::database(connection_, false));
            // Takes the write lock at the start, so another program's hold on the database shows
            // here, before the insert.
            if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                // The first placeholder stands in the statement itself, so 19 more make 20.
                const QString placeholders = QStringLiteral(", ?").repeated(kColumnCount - 1);
                // A game already entered meets the UNIQUE rule and is skipped without an error, so
                // a repeated write still ends as a success.
                if (query.prepare(QStringLiteral("INSERT OR IGNORE INTO games (%1) VALUES (?%2)")
                                      .arg(QLatin1String(kColumns), placeholders)) &&
                    (BindRecord(query, game), query.exec()) &&
                    query.exec(QStringLiteral("COMMIT"))) {
                    return {};
                }
                // Read before the ROLLBACK, which runs on the same query and replaces its last
                // error.
                error = query.lastError();
                query.exec(QStringLiteral("ROLLBACK"));
            } else {
                error = query.lastError();
            }
        }
        // Only damage earns a second try, and only one: damage met again on attempt 1 is returned
        // as a failure.
        if (!IsDamage(error) || attempt > 0) {
            return Failure(error);
        }
        Close();
        if (FileResult aside = SetAside(); !aside) {
            return aside;
        }
    }
}

FileResult GameHistoryDatabase::Open(bool setAsideDamage) {
    if (open_) {
        return {};
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file_, error);
    // A directory or device under this name is refused before SQLite sees it. A missing file
    // passes, as SQLite creates it on opening.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return {file_, DataFileError::NotARegularFile};
    }
    FileResult result;
    bool damaged = false;
    {
        // The handle lives only in this block, because Close cannot properly remove a connection
        // that is still referred to.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        database.setDatabaseName(QString::fromStdString(file_.string()));
        database.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMilliseconds));
        if (!database.open()) {
            result = Failure(database.lastError());
        } else {
            result = Prepare(database, damaged);
        }
    }
    // Set even after a failure: Close does nothing while this is false, and the connection added
    // above has to be removed.
    open_ = true;
    if (result) {
        return result;
    }
    Close();
    // A file that is merely busy or out of reach stays where it is; only one that Prepare marked
    // as damaged is moved.
    if (!damaged || !setAsideDamage) {
        return result;
    }
    if (FileResult aside = SetAside(); !aside) {
        return aside;
    }
    // Once: a file found damaged again at once is not the history's to keep setting aside.
    return Open(false);
}

FileResult GameHistoryDatabase::Prepare(QSqlDatabase& database, bool& damaged) {
    QSqlQuery query(database);
    // Judges and translates the query's last error, so it must be called before the query runs
    // anything else.
    auto failed = [&]() {
        damaged = IsDamage(query.lastError());
        return Failure(query.lastError());
    };
    // The file is looked at before anything is written to it: a database of some
    // other making is set aside exactly as it was.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        return failed();
    }
    // The check can run without an error and still list faults as rows, so the mark is set by hand
    // here.
    if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
        damaged = true;
        return {file_, DataFileError::DatabaseRefused};
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return failed();
    }
    const int version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        return failed();
    }
    const bool empty = query.value(0).toInt() == 0;
    // LIMIT 0 fetches no row, yet the statement fails if the table or one of the named columns is
    // absent.
    const bool ours =
        version == kSchemaVersion &&
        query.exec(QStringLiteral("SELECT %1 FROM games LIMIT 0").arg(QLatin1String(kColumns)));
    // A new file has version 0 and an empty schema. Version 0 with tables in it, or version 2,
    // belongs to something else.
    if (!ours && !(version == 0 && empty)) {
        damaged = true;
        return {file_, DataFileError::DatabaseRefused};
    }
    // Stands before BEGIN because SQLite cannot switch to this mode inside a transaction.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        return failed();
    }
    if (ours) {
        return {};
    }
    // The version number is committed together with the table and index, so a creation cut short
    // leaves version 0 and no tables, which the next Open takes as new.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
        !query.exec(QLatin1String(kCreateTable)) || !query.exec(QLatin1String(kCreateIndex)) ||
        !query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        const FileResult failure = failed();
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    return {};
}

// Both callers close the connection first, so the file is not renamed under an open database.
FileResult GameHistoryDatabase::SetAside() {
    const std::filesystem::path aside = FreeSetAsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        return {file_, error};
    }
    // The companions follow under the same new name, f-wal to f.damaged-wal, so SQLite still finds
    // them beside the old database and does not apply them to the new one.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += journal;
        std::filesystem::path to = aside;
        to += journal;
        if (std::filesystem::exists(std::filesystem::symlink_status(from, error))) {
            std::filesystem::rename(from, to, error);
        }
    }
    effects_.ShowMessage(HistorySetAsideMessage(file_, aside));
    return {};
}

void GameHistoryDatabase::Close() {
    if (!open_) {
        return;
    }
    // The temporary handle is gone at the end of this statement, before the connection is removed.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

// Turns SQLite's codes into the errors a plain data file would give, where one fits. The rest,
// damage included, become DatabaseRefused, so callers that must tell damage apart ask IsDamage.
FileResult GameHistoryDatabase::Failure(const QSqlError& error) const {
    switch (PrimaryCode(error)) {
        case kSqliteBusy:
        case kSqliteLocked:
            return {file_, DataFileError::DatabaseBusy};
        case kSqlitePerm:
        case kSqliteReadOnly:
        case kSqliteCantOpen:
            return {file_, std::make_error_code(std::errc::permission_denied)};
        case kSqliteFull:
            return {file_, std::make_error_code(std::errc::no_space_on_device)};
        case kSqliteIoError:
            return {file_, std::make_error_code(std::errc::io_error)};
        default:
            return {file_, DataFileError::DatabaseRefused};
    }
}

// Decides whether the file may be moved away: busy (5) or a full disk (13) says nothing against
// its contents and answers false.
bool GameHistoryDatabase::IsDamage(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

}  // namespace zandrel
