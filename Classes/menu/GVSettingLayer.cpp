// The three pages of the settings panel, and the buttons that lead away from them. The panel covers the
// whole design area, so its children are placed in the screen's coordinates.
#include "Classes/menu/GVSettingLayer.h"

#include "Classes/app/GVFacebookManager.h"
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Urls.h"
#include "Classes/app/Widgets.h"
#include "Classes/menu/HelpText.h"
#include "Classes/menu/MenuOverlay.h"
#include "services/Services.h"

namespace gorvel {

namespace {

constexpr TextStyle titleStyle{
    .font = fonts::riffic, .size = 55, .shadow = {colors::black}, .glow = {0, 0, 0, 200}};
constexpr TextStyle makersStyle{
    .font = fonts::riffic, .size = 60, .color = {200, 220, 46}, .outline = {{89, 101, 18, 200}, 2}};
// Without its outline, this blue cannot be read on wood.
constexpr TextStyle websiteStyle{
    .font = fonts::riffic, .size = 25, .color = {32, 120, 157}, .outline = {{255, 250, 235}, 3}};

// Appended to the mail link as it stands, so it has to keep its leading question mark and stay
// percent-encoded, and the link in the settings must not bring a query of its own.
constexpr std::string_view feedbackSubject =
    "?subject=Hello%20Gorvel%20team%20here%20is%20my%20feedback%20for%20the%20game.";

std::string_view withoutScheme(std::string_view url) {
    constexpr std::string_view separator = "://";
    const std::size_t found = url.find(separator);
    return found == std::string_view::npos ? url : url.substr(found + separator.size());
}

}  // namespace

std::string GVSettingLayer::picture(std::string_view name) {
    return fmt::format("MenuScene/Setting/{}", name);
}

// The one overlay serves every page. What lay on it goes with the page, pop-ups included.
void GVSettingLayer::beginPage(SceneNumber page) {
    setCurrentScene(page);
    if (!overlay) overlay = addMenuOverlay();
    overlay->removeAllChildren();
    settingPanel = overlay->add(Sprite::create(picture("CommonBg.png")), screen().centre(), 3);
    // The buttons in these lists went with the old panel, so the lists are emptied before the new
    // page adds its own.
    panelButtons.clear();
    musicButtons.clear();
    isMusicListOpen = false;
}

// The pressed picture is found by adding OC to the name, so both files must exist under that
// pattern. The button is not placed here; the caller has to position it.
GVLevelSelectionButton* GVSettingLayer::addPanelButton(std::string_view name, Handler handler) {
    return addButton(
        settingPanel, picture(fmt::format("{}.PNG", name)), picture(fmt::format("{}OC.PNG", name)), {},
        [this, handler] { (this->*handler)(); }, 3);
}

// A larger divisor puts the title lower: on a panel 700 high, 2.8 sets it 250 above the panel's
// position. Title and plate share the spot, and the label's higher order keeps the text in front.
void GVSettingLayer::addPageTitle(std::string_view title, float heightDivisor) {
    const Point position = settingPanel->position() + settingPanel->at(0, 1 / heightDivisor);
    settingPanel->add(Sprite::create(picture("TitleColm.png")), position);
    settingPanel->add(Label::create(title, titleStyle), position, 10);
}

void GVSettingLayer::openSetting() {
    beginPage(SceneNumber::settings);
    const Point centre = settingPanel->position();
    const float panelHeight = settingPanel->height();

    Sprite* header = Sprite::create(picture("menuDisplay.png"));
    // The header starts high up and slides down. With a panel of 700 and a header of 100, it goes
    // from 600 above the centre to about 241 above it.
    settingPanel->add(header, centre + Point(0, panelHeight - header->height()));
    slideTo(header, centre + Point(0, panelHeight / 2.9));

    // A button's height is a share of the panel plus the button's own height. On a panel 700 high
    // with buttons of 60, the three stand at 291, 221 and 151.
    const auto addToColumn = [&](std::string_view name, double up, Handler handler) {
        GVLevelSelectionButton* button = panelButtons.emplace_back(addPanelButton(name, handler));
        button->setPosition({centre.x, up * panelHeight + button->height()});
        return button;
    };
    const Node* help = addToColumn("Help & about btn", 0.33, &GVSettingLayer::onCllickHelp);
    addToColumn("Credits_btn", 0.23, &GVSettingLayer::openCredits);
    addToColumn("Rate Us btn", 0.13, &GVSettingLayer::rateTheGame);
    addFooterButtons();

    Sprite* base = Sprite::create(picture("Music settings base.PNG"));
    // Sits directly on top of the help button, both being placed by their middles: with those same
    // sizes the button's upper edge and the base's lower edge are both at 321.
    settingPanel->add(base, {centre.x, 0.33 * panelHeight + 1.5 * help->height() + base->height() / 2});
    onClickSound();
}

void GVSettingLayer::addFooterButtons() {
    const Node* back = addFooterBackButton(settingPanel);
    // A logged-in player gets no login button. When a login's reply arrives with this page up, the
    // menu calls openSetting again, and the button is gone from the rebuilt footer.
    if (saved().get(keys::loggedIn)) return;

    Node* login =
        panelButtons.emplace_back(addPanelButton("Facebook connect_btn", &GVSettingLayer::settingFbButton));
    slideInFromTheRight(login, back->y());
}

void GVSettingLayer::onCllickHelp() {
    logInfo("HELP");
    playClick();
    logEvent("Settings", "Help & about");
    beginPage(SceneNumber::help);
    addPageTitle("HELP", 2.8f);

    // The back button is placed before the list because the list's corner is worked out from its
    // size and height.
    Node* back = addBackButton(
        settingPanel, [this] { onClickGoBack(); }, 3);
    back->setPosition({screen().x + back->width(), footerY(*settingPanel, *back)});
    Node* feedback = addPanelButton("Feedback_btn", &GVSettingLayer::openFeedBackPage);
    feedback->setPosition({screen().right() - feedback->width() / 1.8, footerY(*settingPanel, *feedback)});

    auto* list = createScrollList(ScrollView::Direction::vertical, settingPanel->size().scaled(0.95, 0.55));
    // Half a list's width left of the centre would be the middle; dividing by 1.87 goes a little
    // further, and a seventh of the back button's width is added back. With a centre of 400, a
    // button of 140 and a list of 561, x is 120.
    const Point corner{screen().centre().x + back->width() / 7 - list->width() / 1.87,
                       back->y() + 0.64 * back->height()};
    settingPanel->add(list, corner, 4);
    fillHelpList(*list);
}

void GVSettingLayer::openCredits() {
    logInfo("CREDITS");
    playClick();
    logEvent("Settings", "Credits");
    beginPage(SceneNumber::credits);
    addPageTitle("CREDITS", 2.9f);

    Node* makers =
        settingPanel->add(Label::create("GORVEL TEAM", makersStyle), settingPanel->at(0.5, 1 / 1.5));
    makers->setAnchor({0.5, 1});

    Label* address = Label::create(withoutScheme(services().settings.productSiteUrl), websiteStyle);
    address->run(pulse(1, 1.1f, 0.99f));
    LabelItem* website = LabelItem::create(address, openGorvelPage);
    // Both texts hang from their upper edge, so the 80 below is the distance from top to top,
    // whatever the height of either.
    website->setAnchor({0.5, 1});
    website->setPosition(makers->position() - Point(0, 80));
    settingPanel->addChild(Menu::create({website}), 3);

    settingPanel->add(Sprite::create("MenuScene/MainScene/Gorvel.png"), settingPanel->at(0.5, 0.44))
        ->setScale(0.8f);

    Node* back = addBackButton(
        settingPanel, [this] { onClickGoBack(); }, 3);
    back->setPosition({screen().centre().x, 0.04 * settingPanel->height() + back->height()});

    auto* monkey = SkeletonNode::create("Animation/mokeyAnimation/MapAnimation/map3/Monkey", 0.9f);
    settingPanel->add(monkey, back->position() + back->at(0, 1), 10)->play(0, "Wave_1", true);
}

// Goes back by building the first page anew. The back key calls openSetting directly and so skips
// the click sound.
void GVSettingLayer::onClickGoBack() {
    playClick();
    openSetting();
}

void GVSettingLayer::openGorvelPage() {
    openLink(services().settings.productSiteUrl);
}

void GVSettingLayer::openFeedBackPage() {
    playClick();
    // The check is given the overlay, so what it may put there is cleared away when the next page
    // begins.
    if (!ensureOnline(overlay)) return;
    const std::string& mail = services().settings.feedbackMailUrl;
    // With no mail link in the settings, the button clicks and does nothing more.
    if (!mail.empty()) openLink(fmt::format("{}{}", mail, feedbackSubject));
}

void GVSettingLayer::rateTheGame() {
    playClick();
    if (!ensureOnline(overlay)) return;
    logInfo("RATE THE GAME ");
    openRatingPage();
}

void GVSettingLayer::settingFbButton() {
    logInfo("FACEBOOK");
    // The same event as the menu's own login button sends, so the analytics count the two
    // together.
    logEvent("UI", "Main Menu", "FBLogin");
    playClick();
    GVFacebookManager::sharedManager()->loginToFaceBook(overlay);
}

}  // namespace gorvel
