// The figures the help pages give (hand points, bonuses, the entry fee, the timer)
// read from the pages as the build puts them beside the game, and compared with
// the figures the game plays by, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "board/deal_number.h"
#include "players/plain_record.h"
#include "rules/after_play.h"
#include "rules/hint_text.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"
#include "scoring/scoreboard_steps.h"
#include "shell/help_topics.h"

namespace zandrel {
namespace {

using Constants = ScoringConstants;

// Looks beside the running test program, and ends in a slash so that a page name can be appended
// as it is.
QString HelpFolder() {
    return QCoreApplication::applicationDirPath() + "/" + kHelpFolderName + "/";
}

QString ReadPage(const QString& page) {
    QFile file(HelpFolder() + page);
    // The failure does not stop the test. A page that cannot be opened reads as empty text, so the
    // tables and sentences wanted from it are reported missing too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The dot has to match line breaks because a table or heading may run over several lines of the
// page; the other option accepts tags in capitals.
QRegularExpression Pattern(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::CaseInsensitiveOption);
}

// The text of a piece of a page as a reader sees it: no markup, entities read,
// blanks and line breaks closed up into single blanks.
QString PlainText(QString html) {
    // Tags go first, before entities are read. Otherwise the text "&#60;b&#62;" would turn into a
    // tag and be removed, though a reader sees it.
    html.remove(Pattern("<[^>]*>"));
    static const QRegularExpression entity("&#(\\d+);");
    // Replacing an entity shortens the text and shifts later positions, so the search starts
    // afresh after each one. "&#8212;" becomes the single dash character 0x2014.
    for (auto match = entity.match(html); match.hasMatch(); match = entity.match(html)) {
        html.replace(match.capturedStart(), match.capturedLength(),
                     QChar(match.captured(1).toInt()));
    }
    // The ampersand comes last, so that "&amp;#36;" ends as the literal "&#36;" and is not read a
    // second time as a dollar sign.
    return html.replace("&amp;", "&").simplified();
}

// The cells of every row of a table, header cells included.
using Table = std::vector<QStringList>;

std::vector<Table> TablesOf(const QString& html) {
    std::vector<Table> tables;
    // The short match ends at the first closing tag, which keeps two tables of a page apart. It
    // relies on no table standing inside another.
    static const QRegularExpression tableTag = Pattern("<table\\b.*?</table>");
    static const QRegularExpression rowTag = Pattern("<tr\\b.*?</tr>");
    // The word boundary keeps "<thead>" from being taken for a "<th>" cell. The capture holds the
    // inside of the cell, without its own tags.
    static const QRegularExpression cellTag = Pattern("<t[dh]\\b[^>]*>(.*?)</t[dh]>");
    for (auto table = tableTag.globalMatch(html); table.hasNext();) {
        Table rows;
        // Rows are searched for within the text of one table, and cells within one row, so nothing
        // leaks in from the neighbours.
        for (auto row = rowTag.globalMatch(table.next().captured()); row.hasNext();) {
            QStringList cells;
            for (auto cell = cellTag.globalMatch(row.next().captured()); cell.hasNext();) {
                cells << PlainText(cell.next().captured(1));
            }
            rows.push_back(cells);
        }
        tables.push_back(rows);
    }
    return tables;
}

// The table of the page whose first row is `header`.
Table TableOf(const QString& page, const QStringList& header) {
    for (const Table& table : TablesOf(ReadPage(page))) {
        // The header must agree in full, wording and order alike. Finding a table by its header
        // lets it move about the page freely.
        if (!table.empty() && table.front() == header) {
            return table;
        }
    }
    // Records the failure and goes on with an empty table, on which the callers' loops over rows
    // do nothing.
    ADD_FAILURE() << page.toStdString() << " has no table headed "
                  << header.join(" | ").toStdString();
    return {};
}

// The result points into the table passed in, so that table must outlive it. It is null when no
// row starts with the title.
const QStringList* RowTitled(const Table& table, const QString& title) {
    for (const QStringList& row : table) {
        if (!row.isEmpty() && row.front() == title) {
            return &row;
        }
    }
    return nullptr;
}

// "$2,000" as 2000, "400" as 400.
int FigureValue(QString text) {
    // The parameter is a copy, so stripping it leaves the caller's text alone. Text that is no
    // number, such as "none" or an empty cell, comes out as 0 and fails wherever a real figure is
    // expected.
    return text.remove('$').remove(',').toInt();
}

std::vector<QString> DollarAmounts(const QString& text) {
    std::vector<QString> amounts;
    // A digit must follow the dollar sign. In "$250, and" the match takes the comma along, which
    // does no harm because FigureValue drops commas.
    static const QRegularExpression dollars("\\$\\d[\\d,]*");
    for (auto match = dollars.globalMatch(text); match.hasNext();) {
        amounts.push_back(match.next().captured());
    }
    return amounts;
}

// A figure as a page shows it, and the figure the game plays by.
struct Figure {
    QString page;
    // Kept as the page's text rather than a number: a leading dollar sign later tells amounts from
    // seconds and card counts.
    QString shown;
    int expected = 0;
    // The row or sentence around the figure, used in the failure message to find the place on the
    // page.
    QString context;
};

void Expect(std::vector<Figure>& figures, const QString& page, const QString& shown, int expected,
            const QString& context) {
    figures.push_back({page, shown, expected, context});
}

// The table of the poker hands: each hand in display order, with its cards and points.
std::vector<Figure> HandTableFigures() {
    std::vector<Figure> figures;
    const Table table = TableOf("hands.html", {"Hand", "Cards", "Points"});
    EXPECT_EQ(table.size(), 1u + kHandKinds) << "a header and the nine hands";
    // Bounded by both sizes, since the size check above does not stop the test and either table
    // may be the longer one.
    for (std::size_t row = 1; row < table.size() && row <= kHandTable.size(); ++row) {
        const QStringList& cells = table[row];
        // Row 0 is the header, so row 1 belongs to entry 0 of kHandTable. Reordering the hands in
        // either place breaks the pairing.
        const HandInfo& hand = kHandTable[row - 1];
        const QString context = cells.join(" | ");
        EXPECT_EQ(cells.value(0).toStdString(), hand.name) << "hands in display order";
        // value gives an empty string for a cell that is missing, so a short row fails in the
        // comparison instead of reading out of range.
        Expect(figures, "hands.html", cells.value(1), hand.cardsTaken, context);
        Expect(figures, "hands.html", cells.value(2), hand.points, context);
    }
    return figures;
}

// Each hand's own heading: "Full House — $250".
std::vector<Figure> HandHeadingFigures() {
    std::vector<Figure> figures;
    // The keys are views of the names in kHandTable, not of the local string made for each
    // heading, which is gone before the counts are read.
    std::map<std::string_view, int> headings;
    static const QRegularExpression headingTag = Pattern("<h2\\b[^>]*>(.*?)</h2>");
    // Built with the code of the long dash, 0x2014, as PlainText leaves it in the heading. The
    // first capture is the name of the hand, the second its amount.
    static const QRegularExpression handHeading(
        QString("^(.+) %1 (\\$[\\d,]+)$").arg(QChar(0x2014)));
    for (auto heading = headingTag.globalMatch(ReadPage("hands.html")); heading.hasNext();) {
        const QString text = PlainText(heading.next().captured(1));
        const QRegularExpressionMatch match = handHeading.match(text);
        // Other headings of the page, without a dash and an amount, are passed over.
        if (!match.hasMatch()) {
            continue;
        }
        const std::string name = match.captured(1).toStdString();
        for (const HandInfo& hand : kHandTable) {
            if (hand.name == name) {
                ++headings[hand.name];
                Expect(figures, "hands.html", match.captured(2), hand.points, text);
            }
        }
    }
    for (const HandInfo& hand : kHandTable) {
        // A heading that never came up counts as 0 here, so a missing hand fails just as a
        // repeated one does.
        EXPECT_EQ(headings[hand.name], 1) << "a heading for " << hand.name;
    }
    return figures;
}

// The most cards a board may keep and still earn the cleared-cards bonus.
int MostCardsLeftWithAward() {
    // Starts below zero, so the answer is -1 if not even an empty board earns the bonus. If 0, 1
    // and 2 cards earned it and 3 did not, the loop would stop at 2. It relies on the awards
    // having no gap and coming to an end.
    int most = -1;
    while (ClearedCardsAwardFor(most + 1)) {
        ++most;
    }
    return most;
}

std::optional<int> CardsOrFewer(const QString& text) {
    static const QRegularExpression cards("(\\d+) cards or fewer");
    const QRegularExpressionMatch match = cards.match(text);
    // Without the wording there is no value at all, which equals no number, so the comparison in
    // the caller fails rather than seeing a 0.
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// The table of the bonuses of a won game.
std::vector<Figure> BonusTableFigures() {
    std::vector<Figure> figures;
    const Table table = TableOf("money.html", {"Bonus", "Worth"});
    const QStringList* different = RowTitled(table, "Different hands");
    const QStringList* removed = RowTitled(table, "Cards removed");
    const QStringList* cleared = RowTitled(table, "Cleared cards");
    // The rows are used through these pointers below, so one that is missing has to end the
    // function here.
    if (different == nullptr || removed == nullptr || cleared == nullptr) {
        ADD_FAILURE() << "the bonus table lacks a row";
        return figures;
    }
    // "$250 for every kind of hand ... (up to nine kinds, $2,250)"
    const std::vector<QString> perKind = DollarAmounts(different->value(1));
    EXPECT_EQ(perKind.size(), 2u) << different->value(1).toStdString();
    // In the order the sentence gives them: first the bonus for one kind, then the total for all
    // nine. At $250 a kind that is 9 * 250 = 2,250.
    const std::vector<int> kindsBonus{Constants::gblDifferentHandBonus,
                                      kHandKinds * Constants::gblDifferentHandBonus};
    for (std::size_t i = 0; i < perKind.size() && i < kindsBonus.size(); ++i) {
        Expect(figures, "money.html", perKind[i], kindsBonus[i], different->join(" | "));
    }
    // However many amounts the row mentions, they must all be the bonus for a single card.
    for (const QString& amount : DollarAmounts(removed->value(1))) {
        Expect(figures, "money.html", amount, Constants::gblCardRemovedBonus, removed->join(" | "));
    }
    EXPECT_EQ(CardsOrFewer(cleared->value(1)), MostCardsLeftWithAward())
        << cleared->value(1).toStdString();
    return figures;
}

// The table of the cleared-cards bonus, two columns of cards left and bonus side by side.
std::vector<Figure> ClearedCardsTableFigures() {
    std::vector<Figure> figures;
    const Table table = TableOf("money.html", {"Cards left", "Bonus", "Cards left", "Bonus"});
    // Counts how often a number of cards appears, so the order of the rows and the split into two
    // halves do not matter.
    std::map<int, int> listed;
    for (std::size_t row = 1; row < table.size(); ++row) {
        const QStringList& cells = table[row];
        // Takes the cells in twos, 0 with 1 and then 2 with 3. The bound leaves out a last cell
        // that has no partner.
        for (qsizetype pair = 0; pair + 1 < cells.size(); pair += 2) {
            const QString left = cells[pair];
            const QString bonus = cells[pair + 1];
            const QString context = left + " | " + bonus;
            // Reads the first word alone: "12 or more" gives 12.
            const int cardsLeft = left.section(' ', 0, 0).toInt();
            ++listed[cardsLeft];
            // The open-ended entry must begin right after the last count that still earns
            // something. It shows a word in place of a figure, so it is checked here and adds
            // nothing to the list.
            if (left.endsWith(" or more")) {
                EXPECT_EQ(cardsLeft, MostCardsLeftWithAward() + 1) << context.toStdString();
                EXPECT_FALSE(ClearedCardsAwardFor(Constants::kDealSize)) << "none at all";
                EXPECT_EQ(bonus, "none") << context.toStdString();
                continue;
            }
            const std::optional<ClearedCardsAward> award = ClearedCardsAwardFor(cardsLeft);
            // A count without an award expects 0, so a page that promises money for it fails.
            Expect(figures, "money.html", bonus, award ? award->bonus : 0, context);
        }
    }
    // Runs one past the last award to take in the "or more" entry. A number the page leaves out
    // counts as 0 and fails like one listed twice.
    for (int cardsLeft = 0; cardsLeft <= MostCardsLeftWithAward() + 1; ++cardsLeft) {
        EXPECT_EQ(listed[cardsLeft], 1) << cardsLeft << " cards left, listed once";
    }
    return figures;
}

// What the choices after a won game cost.
std::vector<Figure> ScoreboardChoiceFigures() {
    std::vector<Figure> figures;
    for (const Table& table : TablesOf(ReadPage("scoreboard.html"))) {
        for (const QString title : {"New Deal", "Same Deal"}) {
            // Tables without such a row are simply skipped, so the header of the choices table
            // need not be known here.
            if (const QStringList* row = RowTitled(table, title)) {
                for (const QString& amount : DollarAmounts(row->value(1))) {
                    Expect(figures, "scoreboard.html", amount, Constants::gblEntryFee,
                           row->join(" | "));
                }
            }
        }
    }
    // Without this check a renamed row, or one that lost its amount, would go unnoticed, since the
    // loops would just find less.
    EXPECT_EQ(figures.size(), 2u) << "both paid deals say what they cost";
    return figures;
}

// Figures in the running text of the pages: each pattern must be found on its
// page, and its captures, in order, show the figures given.
struct SentenceCase {
    const char* page;
    const char* pattern;
    // One figure for each capture group of the pattern, in the same order.
    std::vector<int> figures;
};

const std::vector<SentenceCase>& SentenceCases() {
    constexpr int fee = Constants::gblEntryFee;
    constexpr int start = Constants::gblTimerBonusStart;
    constexpr int rate = Constants::kTimerBonusPerSecond;
    // Expected figures are computed from the game's constants where the game has one. The 1275 is
    // the page's own example score, so just the step after the undo is derived: with a full house
    // at 250 it is 1275 - 250 = 1025. The entry that reads ClearedCardsAwardFor(0) directly needs
    // an empty board to earn an award.
    static const std::vector<SentenceCase> cases{
        {"index.html", R"(reach (\$[\d,]+) in points)", {fee}},
        {"access.html",
         R"(Full House, (\$[\d,]+)\. Game score (\$[\d,]+)\.)",
         {InfoOf(HandKind::FullHouse).points, InfoOf(HandKind::FullHouse).points}},
        {"access.html", R"(Reaching the entry fee of (\$[\d,]+))", {fee}},
        {"access.html",
         R"(took the score to (\$[\d,]+), once undone, is read .Play undone: Full House\. Game score (\$[\d,]+)\.)",
         {1275, 1275 - InfoOf(HandKind::FullHouse).points}},
        {"access.html",
         R"(first deal is read .Deal \d+, (\$[\d,]+) paid\. Bankroll (\$[\d,]+)\.)",
         {fee, NewPlayerBankroll - fee}},
        {"rules.html", R"(costs the entry fee of (\$[\d,]+))", {fee}},
        {"rules.html", R"(If your hands have reached (\$[\d,]+))", {fee}},
        {"money.html",
         R"(A new player starts with (\$[\d,]+), exactly one entry fee)",
         {NewPlayerBankroll}},
        {"money.html", R"(an entry fee of (\$[\d,]+))", {fee}},
        {"money.html", R"(When it reaches (\$[\d,]+))", {fee}},
        {"money.html", R"(before your hands reach (\$[\d,]+))", {fee}},
        {"money.html",
         R"(starts at (\$[\d,]+) and falls by (\$[\d,]+) for every second of play, so it is gone after (\d+) seconds)",
         {start, rate, start / rate}},
        {"money.html",
         R"(every hint adds (\d+) seconds \((\$[\d,]+)\), and the note about jokers adds (\d+) seconds \((\$[\d,]+)\))",
         {kHintSeconds, kHintSeconds * rate, kJokerNoteSeconds, kJokerNoteSeconds * rate}},
        {"players.html", R"(starts with a bankroll of (\$[\d,]+))", {NewPlayerBankroll}},
        {"scoreboard.html", R"(if you left (\d+) cards or fewer)", {MostCardsLeftWithAward()}},
        {"scoreboard.html", R"(before your hands reach (\$[\d,]+))", {fee}},
        {"hints.html",
         R"(adds (\d+) seconds to the game clock, which takes (\$[\d,]+))",
         {kHintSeconds, kHintSeconds * rate}},
        {"hints.html", R"(brought your score to (\$[\d,]+))", {fee}},
        {"jokers.html", R"(costs (\d+) seconds on the game clock)", {kJokerNoteSeconds}},
        {"tips.html",
         R"(kind of hand adds (\$[\d,]+) to the final score)",
         {Constants::gblDifferentHandBonus}},
        {"tips.html", R"(safely past (\$[\d,]+))", {fee}},
        {"deals.html", R"(whose hands reach (\$[\d,]+))", {fee}},
        {"deals.html",
         R"(shuffled from a number between ([\d,]+) and ([\d,]+))",
         {static_cast<int>(kFirstDealNumber), static_cast<int>(kLastDealNumber)}},
        {"tips.html", R"(costs you (\d+) seconds of timer bonus)", {kJokerNoteSeconds}},
        {"tips.html",
         R"(Every card removed is worth (\$[\d,]+))",
         {Constants::gblCardRemovedBonus}},
        {"tips.html", R"(bonus of up to (\$[\d,]+))", {ClearedCardsAwardFor(0)->bonus}},
        {"tips.html", R"(starts at (\$[\d,]+) and falls by (\$[\d,]+) a second)", {start, rate}},
        {"tips.html",
         R"(costs only (\d+) seconds of clock \((\$[\d,]+) of timer bonus\))",
         {kHintSeconds, kHintSeconds * rate}},
    };
    return cases;
}

std::vector<Figure> SentenceFigures() {
    std::vector<Figure> figures;
    for (const SentenceCase& sentence : SentenceCases()) {
        // Matching runs on the plain text, so a sentence may be broken over lines or carry markup
        // in the page, while the patterns are written with single blanks.
        const QString text = PlainText(ReadPage(sentence.page));
        // Made without the options of Pattern, so capitals in a sentence count.
        const QRegularExpression pattern(sentence.pattern);
        int found = 0;
        // A sentence may stand on the page more than once; all its occurrences are checked.
        for (auto match = pattern.globalMatch(text); match.hasNext(); ++found) {
            const QRegularExpressionMatch next = match.next();
            // The last captured index is the number of groups when all of them matched, so a
            // pattern and its list of figures that disagree in length are caught.
            EXPECT_EQ(next.lastCapturedIndex(), static_cast<int>(sentence.figures.size()))
                << sentence.pattern;
            for (std::size_t i = 0; i < sentence.figures.size(); ++i) {
                // Capture 0 is the whole match, which serves as the context, so figure i belongs
                // to capture i + 1.
                Expect(figures, sentence.page, next.captured(static_cast<int>(i) + 1),
                       sentence.figures[i], next.captured());
            }
        }
        // Rewording a sentence fails here until its pattern is brought into line, so a figure
        // cannot quietly drop out of the comparison.
        EXPECT_GT(found, 0) << sentence.page << " no longer says: " << sentence.pattern;
    }
    return figures;
}

struct FigureSource {
    const char* name;
    // A function rather than a finished list: the pages are found through the application object,
    // which need not exist yet when gtest registers the cases.
    std::vector<Figure> (*read)();
};

const FigureSource kSources[] = {
    {"HandTable", HandTableFigures},
    {"HandHeadings", HandHeadingFigures},
    {"BonusTable", BonusTableFigures},
    {"ClearedCardsTable", ClearedCardsTableFigures},
    {"ScoreboardChoices", ScoreboardChoiceFigures},
    {"Sentences", SentenceFigures},
};

// gtest finds this function by its name and argument type, and prints the source's name instead of
// the raw bytes of the struct.
void PrintTo(const FigureSource& source, std::ostream* out) {
    *out << source.name;
}

class HelpFigureTest : public ::testing::TestWithParam<FigureSource> {};

TEST_P(HelpFigureTest, ShowsTheFiguresTheGamePlaysBy) {
    const std::vector<Figure> figures = GetParam().read();
    // A source that found nothing would otherwise pass, as the loop below would have nothing to
    // compare.
    EXPECT_FALSE(figures.empty());
    for (const Figure& figure : figures) {
        // Compares numbers, so "$2,000" agrees with 2000, and the message quotes the text as the
        // page shows it.
        EXPECT_EQ(FigureValue(figure.shown), figure.expected)
            << figure.page.toStdString() << " shows " << figure.shown.toStdString() << " in \""
            << figure.context.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Help, HelpFigureTest, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

// A page without the figures the tools measured (the mean best score, say), which
// are marked in it and held against help/figures.txt by a check of their own.
QString WithoutMeasuredFigures(QString html) {
    // Must run before PlainText, which would strip the marking comments as tags and leave the
    // measured amounts looking like ordinary ones.
    return html.remove(Pattern("<!--figure:[^>]*-->.*?<!--/figure-->"));
}

// Every dollar amount of every page is one of the figures read above or a measured
// one, so an amount added to a page cannot go unchecked.
TEST(HelpFigures, EveryDollarAmountOfThePagesIsChecked) {
    std::map<QString, int> checked;
    for (const FigureSource& source : kSources) {
        // Reading the sources again also repeats the expectations inside them, so a broken page
        // can fail this test as well.
        for (const Figure& figure : source.read()) {
            // Counts just the figures shown with a dollar sign; seconds, card counts and deal
            // numbers add 0.
            checked[figure.page] += figure.shown.startsWith('$') ? 1 : 0;
        }
    }
    const QStringList pages = QDir(HelpFolder()).entryList({"*.html"}, QDir::Files);
    // With no pages the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        const std::vector<QString> amounts =
            DollarAmounts(PlainText(WithoutMeasuredFigures(ReadPage(page))));
        // Compares how many amounts there are, not which ones: a page with five amounts of which
        // four are read fails. An amount read by two patterns would count twice, so the patterns
        // for a page must not overlap. A page that no source reads expects 0 amounts.
        EXPECT_EQ(static_cast<int>(amounts.size()), checked[page])
            << page.toStdString() << " shows amounts the test does not read";
    }
}

}  // namespace
}  // namespace zandrel
