// The page of rules on which an endless or a timer run opens.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/matchui/Match.h"
#include "Classes/menu/GVGameModeScene.h"

namespace gorvel {

namespace {

struct Rule {
    std::string_view icon;
    std::string_view text;
    // How far its icon's centre lies below the previous one's, or below the top of the list: this many
    // of that icon's heights, and this many of its own.
    double byPrevious;
    double byOwn;
};

constexpr std::array<Rule, 4> endlessRules{{
    {"happy bin with health", "PUTTING RIGHT ITEMS IN THE BIN INCREASES THE HEALTH BAR.", 0, 0.5},
    {"Sad bin with health", "WRONG ITEMS WILL REDUCE THE BINS HEALTH.", 1 / 1.8, 0.5},
    {"red health", "YOU LOSE THE GAME WHEN HEALTH BAR IN ANY BIN FINISHES.", 1, 0},
    {"green health", "SCORE AS HIGH AS YOU CAN BY KEEPING THE BIN'S HEALTH FULL.", 1, 0},
}};

constexpr std::array<Rule, 4> timerRules{{
    {"Clock icon", "KEEPS DECREASING EVERY SECOND.", 0, 0.5},
    {"Clock icon", "YOU WILL LOSE THE GAME IF IT REACHES \"0\".", 1 / 1.5, 1 / 1.5},
    {"happy bin", "RIGHT ITEMS IN RIGHT BINS. ADDS UP MORE TIME TO YOUR TIMER.", 1 / 2.2, 1},
    {"sad bin", "WRONG ITEMS IN BINS REDUCES THE TIME IN YOUR TIMER.", 1 / 2.2, 1},
}};

std::string rulesPicture(std::string_view name) {
    return fmt::format("GameScene/Descriptions Screen/{}.PNG", name);
}

void addRules(Node& list, Size paper, const std::array<Rule, 4>& rules) {
    double y = list.height();
    float previousHeight = 0;
    for (const Rule& rule : rules) {
        auto* icon = Sprite::create(rulesPicture(rule.icon));
        y -= previousHeight * rule.byPrevious + icon->height() * rule.byOwn;
        // The health bars are too flat to space rows by, so they go by the bin above them.
        if (rule.byOwn > 0) previousHeight = icon->height();
        list.add(icon, {list.width() * 0.15, y});
        list.add(Label::create(rule.text, styles::message.withSize(25), {paper.scaled(0.5, 0.8)}),
                 {paper.width * 0.6, y}, 1);
    }
}

void addRulesList(Node& base) {
    auto* paper = base.add(Sprite::create(rulesPicture("Text base")), base.at(0.5, 1 / 2.2));
    auto* view = createScrollList(ScrollView::Direction::vertical, paper->size().scaled(0.95, 0.8));
    base.add(view, offCentre(*paper, -1 / 2.4, -1 / 2.6), 4);
    view->setContentSize(view->size().scaled(1, 2.07));
    addRules(*view->content(), paper->size(),
             hub().gameMode == GameMode::endless ? endlessRules : timerRules);
}

}  // namespace

void GVGameUI::loadDescriptionPageForEndlees() {
    ActivtyIndicator::activityIndicatorOnScene("", &match());
    auto* base = match().add(Sprite::create(rulesPicture("Base")), centre(), 1200);
    base->add(Sprite::create("MenuScene/ModeSelection/mode_bg.png"), base->centre(), -1);
    addBoardHeader(
        base, rulesPicture("Description"), [this] { moveBackToSelectMode(); }, 3);
    addRulesList(*base);

    auto* play = addButton(
        base, rulesPicture("Play btn"), rulesPicture("Play btnOC"), {}, [this, base] { startGame(base); }, 3);
    play->setPosition({base->width() / 2, base->y() - base->height() + play->height() * 0.65});
}

void GVGameUI::startGame(Node* rulesPage) {
    playClick();
    closePopup(rulesPage, &match());
    addGameUI();
    match().gameLayer->initialiseBinConveorUI();
}

void GVGameUI::moveBackToSelectMode() {
    playClick();
    leaveFor(GVGameModeScene::createScene());
}

}  // namespace gorvel
