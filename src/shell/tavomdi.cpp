#include "shell/tavomdi.h"

#include "platform/application.h"

#include <array>
#include <filesystem>
#include <tuple>

namespace dremlo {
namespace {

// Choosing a calculator closes the others, in this order, shows the chosen one at the
// top-left corner of the client area, and makes it stand-alone. The stress-state form closes
// none and is closed by none: it is opened beside the combined form at its critical point. The
// practice neither: a student checks an answer with a calculator beside it; nor the section
// properties, worked beside the calculator that needs them.
struct Route {
    const char* menu;
    const char* caption;
    std::array<const char*, 4> closes;
    const char* shows;
};

constexpr std::array<Route, 10> kRoutes{{
    {"nznlmenu", "扭转计算", {"wnfrm", "xblnlfrm", "wdfrm", "cjlfrm"}, "nznlfrm"},
    {"xblmenu", "弯曲计算", {"wnfrm", "wdfrm", "nznlfrm", "cjlfrm"}, "xblnlfrm"},
    {"wnmenu", "弯扭计算", {"nznlfrm", "xblnlfrm", "wdfrm", "cjlfrm"}, "wnfrm"},
    {"wdmenu", "稳定计算", {"nznlfrm", "xblnlfrm", "wnfrm", "cjlfrm"}, "wdfrm"},
    {"cjlmenu", "超静定梁(&S)", {"nznlfrm", "xblnlfrm", "wnfrm", "wdfrm"}, "cjlfrm"},
    {"ylmenu", "应力状态(&Y)", {}, "ylfrm"},
    {"jmmenu", "截面几何性质(&J)", {}, "jmfrm"},
    {"lymenu", "轴向拉压", {}, "lyfrm"},
    {"jqmenu", "剪切与挤压", {}, "jqfrm"},
    {"lxmenu", "练习(&P)", {}, "lxfrm"},
}};

constexpr std::array<const char*, ProblemSession::kRecentFiles> kRecentNames{
    "recent1", "recent2", "recent3", "recent4", "recent5"};

} // namespace

tavomdi::tavomdi(Application& app, SharedState& state, Outputs* outputs)
    : Form(app, kName, "Dremlo", 11385, 9510, FormKind::MdiParent), state_(state),
      session_(app, state, outputs) {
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
    auto add = [&file](const char* name, const char* caption, const char* shortcut,
                       std::function<void()> onClick) {
        file.items.push_back({name, caption, shortcut, std::move(onClick), {}});
    };
    add("newmenu", "新建", "Ctrl+N", [this] { session_.newProblem(); });
    add("openmenu", "打开…", "Ctrl+O", [this] { session_.open(); });
    add("savemenu", "保存", "Ctrl+S", [this] { session_.save(); });
    add("saveasmenu", "另存为…", "Ctrl+Shift+S", [this] { session_.saveAs(); });
    add("gg1", "-", "", {});
    add("exportmenu", "导出图形…", "", [this] { session_.exportPictures(); });
    add("reportmenu", "导出计算书…", "", [this] { session_.exportReport(); });
    add("exercisemenu", "导出练习题…", "", [this] { session_.exportExercises(); });
    add("printmenu", "打印…", "Ctrl+P", [this] { session_.printReport(false); });
    add("previewmenu", "打印预览", "", [this] { session_.printReport(true); });
    add("gg2", "-", "", {});
    for (std::size_t i = 0; i < ProblemSession::kRecentFiles; ++i)
        add(kRecentNames[i], "", "", [this, i] { session_.openRecent(i); });
    add("gg3", "-", "", {});
    // The access key is Q, shown underlined after the "_" of the caption "退出(_Q)".
    add("exit", "退出(_&Q)", "Ctrl+Q", [this] { unload(); });
    menu.push_back(std::move(file));
    session_.onRecentChanged = [this] {
        showRecentFiles();
        menuChanged();
    };
    // The title marks unsaved changes after every event the student makes.
    app.onEventDone = [this] { setModified(session_.modified()); };
    session_.onPathChanged = [this] {
        const std::string& path = session_.path();
        setCaption(path.empty() ? "Dremlo"
                                : "Dremlo — " + std::filesystem::path(path).filename().string());
    };
    showRecentFiles();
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
        language.items.push_back({name,
                                  caption,
                                  "",
                                  [this, chosen] {
                                      this->app().setLanguage(chosen);
                                      markLanguage();
                                  },
                                  {}});
    menu.push_back(std::move(language));
    markLanguage();
    menu.push_back({"about", "关于", "", [this] { this->app().form(aboutfrm::kName).show(); }, {}});
}

void tavomdi::openCalculator(const std::string& menuName) {
    for (const auto& route : kRoutes) {
        if (menuName != route.menu) continue;
        for (const char* other : route.closes)
            if (other) app().unload(other);
        Form& calculator = app().form(route.shows);
        calculator.show();
        if (menuName == "nznlmenu") state_.nznl.nzLinked = false;
        if (menuName == "xblmenu") state_.xbl.xblLinked = false;
        calculator.move(0, 0);
        return;
    }
}

// The language being spoken is checked in its menu.
void tavomdi::markLanguage() {
    const Language spoken = app().services().language;
    findMenu("zhmenu")->checked = spoken == Language::Chinese;
    findMenu("enmenu")->checked = spoken == Language::English;
    menuChanged();
}

// The recent files below the file commands, numbered, with their separator only when any.
void tavomdi::showRecentFiles() {
    const auto& recent = session_.recentFiles();
    for (std::size_t i = 0; i < kRecentNames.size(); ++i) {
        MenuItem& item = *findMenu(kRecentNames[i]);
        item.visible = i < recent.size();
        item.caption = item.visible ? "&" + std::to_string(i + 1) + " " + recent[i] : "";
    }
    findMenu("gg3")->visible = !recent.empty();
}

bool tavomdi::Form_QueryUnload() {
    return session_.mayDiscard();
}

tavomdi::~tavomdi() {
    app().onEventDone = nullptr;
}

void tavomdi::Form_Unload() {
    app().onEventDone = nullptr;
    app().form("endfrm").show(); // it ends the program
}

aboutfrm::aboutfrm(Application& app) : Form(app, kName, "关于Dremlo", 5730, 2460) {
    icon = "icons/dremlo.png";
    auto& name = add<Label>("Label1", 1440, 600, 2205, 315);
    name.setCaption("Dremlo");
    name.setFont({"宋体", 15.75f, true});
    auto& maker = add<Label>("Label2", 840, 1440, 3375, 900);
    maker.setCaption(std::string("Dremlo 开发组，版本 ") + DREMLO_VERSION);
    maker.alignment = Align::Center;
    auto& ok = add<CommandButton>("Command1", 4680, 1680, 855, 495);
    ok.setCaption("确定");
    ok.onClick = [this] { unload(); };
    defaultButtons = {&ok};
    cancelButton = &ok;
}

} // namespace dremlo
