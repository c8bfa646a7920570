#include "shell/tavomdi.h"

#include "platform/application.h"

#include <array>
#include <tuple>

namespace dremlo {
namespace {

// Choosing a calculator closes the other three, in this order, shows the chosen one at the
// top-left corner of the client area, and makes it stand-alone.
struct Route {
    const char* menu;
    const char* caption;
    std::array<const char*, 3> closes;
    const char* shows;
};

constexpr std::array<Route, 4> kRoutes{{
    {"nznlmenu", "扭转计算", {"wnfrm", "xblnlfrm", "wdfrm"}, "nznlfrm"},
    {"xblmenu", "弯曲计算", {"wnfrm", "wdfrm", "nznlfrm"}, "xblnlfrm"},
    {"wnmenu", "弯扭计算", {"nznlfrm", "xblnlfrm", "wdfrm"}, "wnfrm"},
    {"wdmenu", "稳定计算", {"nznlfrm", "xblnlfrm", "wnfrm"}, "wdfrm"},
}};

} // namespace

tavomdi::tavomdi(Application& app, SharedState& state)
    : Form(app, kName, "Vastrel", 11385, 9510, FormKind::MdiParent), state_(state) {
    sizable = true;
    centred = true;
    backColor = kDarkShadow;
    icon = "icons/dremlo.png";
    MenuItem file{"file", "文件(_&F)", "", {}, {}};
    for (const auto& route : kRoutes) {
        const std::string name = route.menu;
        file.items.push_back({name, route.caption, "", [this, name] { openCalculator(name); }, {}});
    }
    file.items.push_back({"gg", "-", "", {}, {}});
    // The access key is Q, shown underlined after the "_" of the caption "退出(_Q)".
    file.items.push_back({"exit", "退出(_&Q)", "Ctrl+Q", [this] { unload(); }, {}});
    menu.push_back(std::move(file));
    // The open child windows, so that a dialog left behind another form can be found.
    MenuItem window{"windowmenu", "窗口(&W)", "", {}, {}};
    window.items.push_back(
        {"cascade", "层叠(&C)", "", [this] { this->app().arrange(Arrangement::Cascade); }, {}});
    window.items.push_back(
        {"tile", "平铺(&T)", "", [this] { this->app().arrange(Arrangement::Tile); }, {}});
    window.windowList = true;
    menu.push_back(std::move(window));
    // Named in both languages, so that a student finds it whichever one is showing.
    MenuItem language{"langmenu", "语言/&Language", "", {}, {}};
    for (const auto& [name, caption, chosen] : {std::tuple{"zhmenu", "中文", Language::Chinese},
                                                std::tuple{"enmenu", "English", Language::English}})
        language.items.push_back(
            {name, caption, "", [this, chosen] { this->app().setLanguage(chosen); }, {}});
    menu.push_back(std::move(language));
    menu.push_back({"about", "关于", "", [this] { this->app().form(aboutfrm::kName).show(); }, {}});
}

void tavomdi::openCalculator(const std::string& menuName) {
    for (const auto& route : kRoutes) {
        if (menuName != route.menu) continue;
        for (const char* other : route.closes)
            app().unload(other);
        Form& calculator = app().form(route.shows);
        calculator.show();
        if (menuName == "nznlmenu") state_.nznl.nzLinked = false;
        if (menuName == "xblmenu") state_.xbl.xblLinked = false;
        calculator.move(0, 0);
        return;
    }
}

void tavomdi::Form_Unload() {
    app().form("endfrm").show(); // it ends the program
}

aboutfrm::aboutfrm(Application& app) : Form(app, kName, "关于Dremlo", 5730, 2460) {
    icon = "icons/dremlo.png";
    auto& name = add<Label>("Label1", 1440, 600, 2205, 315);
    name.setCaption("Dremlo");
    name.setFont({"宋体", 15.75f, true});
    auto& maker = add<Label>("Label2", 840, 1440, 3375, 900);
    maker.setCaption("Dremlo 开发组 dremlo.example.org");
    maker.alignment = Align::Center; // wraps onto its second line at the blank
    auto& ok = add<CommandButton>("Command1", 4680, 1680, 855, 495);
    ok.setCaption("确定");
    ok.onClick = [this] { unload(); };
    defaultButtons = {&ok};
    cancelButton = &ok;
}

} // namespace dremlo
