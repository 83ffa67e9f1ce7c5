/*
 * Checks the order in which a report passed through TTurnReports reaches the window and the
 * greying callback runs. A recorder plays the window, and the callback writes to that same
 * recorder's log, so one list shows both what happened and in which order. Each case makes a
 * single report and compares the whole list.
 */
#include "window/turn_reports.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes down each report it is handed.
struct TRecorder : TTurnListener {
    // Shared with the greying callback of the test; two separate logs could not show which came
    // first.
    std::vector<std::string> log;
    void GameStarted() override { log.emplace_back("started"); }
    void LinkPlaced(int32_t /*player*/, TGridPoint /*point*/) override { log.emplace_back("link"); }
    void MoveShown() override { log.emplace_back("shown"); }
    void Won(int32_t /*winner*/) override { log.emplace_back("won"); }
    void TakenBack(const std::vector<TGridPoint>& /*moves*/) override { log.emplace_back("back"); }
    void Hinted(THint /*hint*/) override { log.emplace_back("hint"); }
    void PressRefused() override { log.emplace_back("refused"); }
    void LosingMove(int32_t /*player*/, TGridPoint /*point*/) override {
        log.emplace_back("losing");
    }
    void CommandDone() override { log.emplace_back("done"); }
    void Closed() override { log.emplace_back("closed"); }
    void CommandsChanged() override { log.emplace_back("changed"); }
};

// The report is a call on the listener interface, so the test can aim it at TTurnReports while the
// log is read from the recorder behind it.
struct TCase {
    std::function<void(TTurnListener&)> report;
    std::vector<std::string> log;
};

} // namespace

// Each report reaches the window once and the commands are greyed once it is handled; the win's
// before, since the winner message is up until the report returns.
TEST(TurnReports, GreyTheCommandsAfterEachReportAndBeforeTheWin) {
    const std::vector<TCase> cases = {
        {[](TTurnListener& l) { l.GameStarted(); }, {"started", "grey"}},
        {[](TTurnListener& l) {
             l.LinkPlaced(RedPlayer, {1, 1});
         },
         {"link", "grey"}},
        {[](TTurnListener& l) { l.MoveShown(); }, {"shown", "grey"}},
        {[](TTurnListener& l) { l.Won(RedPlayer); }, {"grey", "won"}},
        {[](TTurnListener& l) {
             l.TakenBack({{1, 1}});
         },
         {"back", "grey"}},
        {[](TTurnListener& l) { l.Hinted(THint{}); }, {"hint", "grey"}},
        {[](TTurnListener& l) { l.PressRefused(); }, {"refused", "grey"}},
        {[](TTurnListener& l) {
             l.LosingMove(RedPlayer, {1, 1});
         },
         {"losing", "grey"}},
        {[](TTurnListener& l) { l.CommandDone(); }, {"done", "grey"}},
        {[](TTurnListener& l) { l.Closed(); }, {"closed", "grey"}},
        {[](TTurnListener& l) { l.CommandsChanged(); }, {"changed", "grey"}},
    };
    for (const TCase& each : cases) {
        // A new recorder for each case keeps earlier entries out of the comparison. It is declared
        // before the reports because the callback holds a reference to it.
        TRecorder window;
        TTurnReports reports(window, [&window] { window.log.emplace_back("grey"); });
        each.report(reports);
        // Comparing whole lists also catches a report delivered twice or a second greying. The
        // failure message uses front and back, so an expected log must not be empty.
        EXPECT_EQ(window.log, each.log) << each.log.front() << " " << each.log.back();
    }
}
