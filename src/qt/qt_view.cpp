#include "qt/qt_view.h"

#include "platform/markup.h"
#include "qt/picture_widget.h"
#include "qt/qt_support.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSessionManager>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <vector>

namespace dremlo {

struct QtView::ControlView {
    Control* control;          // valid while its form is loaded
    QWidget* widget = nullptr; // none for timers
    QTimer* timer = nullptr;
};

struct QtView::FormView {
    Form* form;                // null once unloaded
    QWidget* window = nullptr; // what is shown, hidden and destroyed
    QWidget* client = nullptr; // parent of the form's controls
    QMdiArea* mdiArea = nullptr;
    float left = 0, top = 0, width = 0, height = 0; // geometry last applied, twips
    std::vector<std::unique_ptr<ControlView>> controls;
    std::vector<QWidget*> tabOrder; // the focusable controls in visual order
    QPointer<QMdiSubWindow> opener; // the window that was active when this one was shown
};

namespace {

// A left-aligned caption without line breaks, laid out for narrower fonts than ours
// ("左外段长：   m" with a box over its blanks), keeps its unit on its line: it grows to the right
// instead of wrapping.
bool oneLine(const Label& label) {
    return label.alignment == Align::Left && !label.wordWrap &&
           label.caption().find('\n') == std::string::npos;
}

// A form's client area; it tells the model when the user resizes a sizable window.
class FormClient : public ModelClosed<KeyTaking<Clickable<QWidget>>> {
  public:
    std::function<void(QSize)> resized;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        ModelClosed<KeyTaking<Clickable<QWidget>>>::resizeEvent(event);
        if (resized) resized(event->size());
    }
};
using ClickLabel = Clickable<QLabel>;
constexpr const char* kLightweight = "dremloLightweight";
constexpr const char* kWindowEntry = "dremloWindowEntry";

// A child window that tells when the user has dragged it by its title bar.
class SubWindow : public ModelClosed<QMdiSubWindow> {
  public:
    std::function<void()> dragged;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        dragging_ = true;
        ModelClosed<QMdiSubWindow>::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        ModelClosed<QMdiSubWindow>::mouseReleaseEvent(event);
        dragging_ = false;
    }
    void moveEvent(QMoveEvent* event) override {
        ModelClosed<QMdiSubWindow>::moveEvent(event);
        if (dragging_ && dragged) dragged();
    }

  private:
    bool dragging_ = false;
};

// Watches for the application quitting, before its windows are asked to close.
class QuitWatch : public QObject {
  public:
    explicit QuitWatch(bool& quitting) : quitting_(quitting) {
        qApp->installEventFilter(this);
        // The desktop session ending: its windows then close as the session asks.
        if (auto* gui = qobject_cast<QGuiApplication*>(qApp))
            connect(gui, &QGuiApplication::commitDataRequest, this,
                    [this](QSessionManager&) { quitting_ = true; });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) quitting_ = true;
        return false;
    }

  private:
    bool& quitting_;
};

// Keeps a top-level window on its screen: no larger than the available area, and inside it.
void fitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize size = window->size().boundedTo(area.size() - frame);
    if (size != window->size()) window->resize(size);
    const QSize outer = size + frame;
    const QPoint at(
        std::clamp(window->x(), area.left(), area.left() + area.width() - outer.width()),
        std::clamp(window->y(), area.top(), area.top() + area.height() - outer.height()));
    if (at != window->pos()) window->move(at);
}

// Fits a top-level window on its screen again once the window manager has framed it: its
// title bar and borders are known only after it is shown, and only then can it be told
// whether they push the window past the screen's edge.
class FitWhenFramed : public QObject {
  public:
    explicit FitWhenFramed(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        // A window without a window manager never gets a frame: give up after a while.
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            window_->frameGeometry().size() != window_->size()) {
            QTimer::singleShot(0, window_, [window = window_] { fitOnScreen(window); });
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window_;
};

// Shows a control's tooltip, asked of the model when the pointer rests on it.
class AskedToolTip : public QObject {
  public:
    AskedToolTip(QWidget* widget, const Control& control) : QObject(widget), control_(control) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        const QString text = QString::fromStdString(control_.toolTip());
        auto* help = static_cast<QHelpEvent*>(event);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
        return true;
    }

  private:
    const Control& control_;
};

// A child opened partly outside the main window's client area comes into it: moved up and to
// the left as far as it fits, so that the windows already open stay where they are; only what
// is larger than the area is reached by scrolling, its top-left corner first.
void scrollIntoView(QMdiSubWindow* sub) {
    QMdiArea* area = sub->mdiArea();
    if (!area) return;
    const QRect view = area->viewport()->rect();
    const QRect g = sub->geometry();
    const QPoint fitted(std::max(view.left(), std::min(g.left(), view.right() + 1 - g.width())),
                        std::max(view.top(), std::min(g.top(), view.bottom() + 1 - g.height())));
    if (fitted != g.topLeft()) sub->move(fitted);
    const QRect at = sub->geometry();
    const auto shift = [](QScrollBar* bar, int beyond, int room) {
        if (beyond > 0) bar->setValue(bar->value() + std::min(beyond, std::max(room, 0)));
    };
    shift(area->horizontalScrollBar(), at.right() - view.right(), at.left() - view.left());
    shift(area->verticalScrollBar(), at.bottom() - view.bottom(), at.top() - view.top());
}

bool focusable(const Control& control) {
    switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
        return true;
    default:
        return false;
    }
}

// The controls a user tabs through, in visual order: rows from the top, each row from the
// left, a frame's controls together where the frame stands. The Tab order takes the inputs
// in this order first, then the buttons.
void visualOrder(const Form& form, const Control* container, std::vector<Control*>& out) {
    std::vector<Control*> items;
    for (const auto& c : form.controls()) {
        if (c->container() != container) continue;
        if (focusable(*c) || c->kind() == ControlKind::Frame) items.push_back(c.get());
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    for (std::size_t start = 0; start < items.size();) {
        const Control* first = items[start];
        std::size_t end = start + 1;
        while (end < items.size() && items[end]->top() < first->top() + first->height())
            ++end;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Control* a, const Control* b) { return a->left() < b->left(); });
        for (std::size_t i = start; i < end; ++i) {
            if (items[i]->kind() == ControlKind::Frame)
                visualOrder(form, items[i], out);
            else
                out.push_back(items[i]);
        }
        start = end;
    }
}

// A caption as assistive technology reads it: no access-key marks, blanks run together, no
// colon at its end.
QString spokenText(QString caption) {
    caption.remove('&');
    caption = caption.simplified();
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(':'))
        caption.chop(1);
    return caption.trimmed();
}

bool overlaps(float a, float aSize, float b, float bSize) {
    return a < b + bSize && b < a + aSize;
}

// The label that names a text box or a list: the nearest on its row to its left, else the
// nearest above it; a shown one before a hidden one.
const Control* labelBeside(const Form& form, const Control& box) {
    const Control* best = nullptr;
    float bestScore = 0;
    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::Label || c->container() != box.container() ||
            c->caption().empty())
            continue;
        float score = 0;
        if (overlaps(c->top(), c->height(), box.top(), box.height()) && c->left() < box.left())
            score = 2e9f - (box.left() - c->left()); // on its row: the nearest wins
        else if (c->top() < box.top() && overlaps(c->left(), c->width(), box.left(), box.width()))
            score = 1e9f - (box.top() - c->top()); // above it
        else
            continue;
        if (c->visible()) score += 4e9f;
        if (!best || score > bestScore) best = c.get(), bestScore = score;
    }
    return best;
}

// A caption that wraps keeps each number on one line: no break inside " .5836101" or "-3.5",
// between a sign or point and its digits, which the line breaker would otherwise allow.
QString numbersWhole(const QString& caption) {
    constexpr QChar kWordJoiner(0x2060);
    QString out;
    out.reserve(caption.size() + 8);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const bool digitNext = i + 1 < caption.size() && caption[i + 1].isDigit();
        const bool pointNext = i + 1 < caption.size() && caption[i + 1] == '.';
        out += c;
        if (((c == '.' || c == '-' || c == '+') && digitNext) || (c.isDigit() && pointNext))
            out += kWordJoiner;
    }
    return out;
}

// Breaks a caption at blanks where it is wider than the button, as a button face does.
QString wrapAtBlanks(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    const int room = width - 8;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ')) {
        const QString joined = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) > room) {
            lines << line;
            line = word;
        } else {
            line = joined;
        }
    }
    lines << line;
    return lines.join('\n');
}

template <class Menu, class Shown, class Trigger, class WindowList>
void addMenuItems(Menu* menu, const std::vector<MenuItem>& items, const Shown& shown,
                  const Trigger& trigger, const WindowList& windowList) {
    for (const MenuItem& item : items) {
        if (!item.visible) continue;
        if (item.caption == "-") {
            menu->addSeparator();
        } else if (!item.items.empty() || item.windowList) {
            QMenu* sub = menu->addMenu(shown(item.caption));
            sub->setObjectName(toQString(item.name));
            addMenuItems(sub, item.items, shown, trigger, windowList);
            if (item.windowList)
                QObject::connect(sub, &QMenu::aboutToShow, sub,
                                 [sub, windowList] { windowList(sub); });
        } else {
            QAction* action = menu->addAction(shown(item.caption));
            action->setObjectName(toQString(item.name));
            if (!item.shortcut.empty()) action->setShortcut(QKeySequence(toQString(item.shortcut)));
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            QObject::connect(action, &QAction::triggered, action,
                             [trigger, onClick = item.onClick] { trigger(onClick); });
        }
    }
}

// Labels and images are painted on their container, beneath every button, box and frame
// of it whatever the order the form adds them in; among themselves the later is on top.
bool isLightweight(const Control& control) {
    return control.kind() == ControlKind::Label || control.kind() == ControlKind::Image;
}

void keepUnderWindowed(QWidget* widget) {
    for (QObject* sibling : widget->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(sibling);
        if (other && other != widget && !other->property(kLightweight).toBool()) {
            widget->stackUnder(other);
            break;
        }
    }
    widget->setProperty(kLightweight, true);
}

void setPaletteColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    // Disabled widgets keep the style's grey.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
}

} // namespace

QtView::QtView(Application& app) : app_(app), quitWatch_(std::make_unique<QuitWatch>(quitting_)) {
    loadResources();
    installFontSubstitutes();
    installApplicationFont();
    speakQtDialogs(app_.services().language);
    // The model decides when the program ends (Services::end), not the last window closing:
    // between the main window and the closing screen there may be no window at all.
    QApplication::setQuitOnLastWindowClosed(false);
    app_.setObserver(this);
}

QtView::~QtView() {
    app_.setObserver(nullptr);
    // A main window takes its sub-windows with it, so delete through guards.
    std::vector<QPointer<QWidget>> windows;
    for (const auto& [form, view] : forms_)
        windows.emplace_back(view->window);
    for (const auto& window : windows)
        delete window.data();
}

QWidget* QtView::window(const Form& form) const {
    auto it = forms_.find(&form);
    return it == forms_.end() ? nullptr : it->second->window;
}

QWidget* QtView::widget(const Control& control) const {
    auto it = controls_.find(&control);
    return it == controls_.end() ? nullptr : it->second->widget;
}

void QtView::dispatch(const std::function<void()>& event) {
    ++depth_;
    try {
        event();
    } catch (const std::exception& error) {
        // A fault in one handler must not take the student's work with it: the student is
        // told what failed, and the program goes on.
        qCritical("dremlo: %s", error.what());
        app_.services().msgBox(std::string("操作没有完成（程序内部错误：") + error.what() + "）。",
                               kMsgOk, "警告");
    }
    if (--depth_ == 0) app_.eventDone();
}

void QtView::userEvent(const FormView& view, const std::function<void()>& event) {
    if (view.form && !app_.ended()) dispatch(event);
}

bool QtView::closeRequested(const FormRef& view) {
    if (view->mdiArea && mainWindowClosing) mainWindowClosing(*view->window);
    if (quitting_) return true;
    userEvent(*view, [view] { view->form->unload(); });
    return false;
}

// Enter presses the focused command button or the focused box's own button, else the first
// enabled default button; Escape the cancel button.
bool QtView::pressKey(const FormView& view, int key) {
    if (!view.form) return false;
    const Form& form = *view.form;
    CommandButton* target = nullptr;
    if (key == Qt::Key_Escape) {
        target = form.cancelButton;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QWidget* focus = QApplication::focusWidget();
        for (const auto& cv : view.controls) {
            if (cv->widget != focus) continue;
            if (cv->control->kind() == ControlKind::CommandButton)
                target = static_cast<CommandButton*>(cv->control);
            if (const auto it = form.enterButtons.find(static_cast<const TextBox*>(cv->control));
                cv->control->kind() == ControlKind::TextBox && it != form.enterButtons.end())
                target = it->second;
        }
        for (CommandButton* button : form.defaultButtons)
            if (!target && button->reachable()) target = button;
    }
    if (!target || !target->reachable()) return false;
    userEvent(view, [target] { target->click(); });
    return true;
}

// The window menu's list: one entry a shown child window, the active one checked.
void QtView::listWindows(QMenu* menu) {
    for (QAction* action : menu->actions())
        if (action->property(kWindowEntry).toBool()) delete action;
    if (!mdiParent_) return;
    QMdiArea* area = mdiParent_->mdiArea;
    int number = 0;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (sub->isHidden()) continue;
        if (number == 0) menu->addSeparator()->setProperty(kWindowEntry, true);
        QAction* action =
            menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(sub->windowTitle()));
        action->setProperty(kWindowEntry, true);
        action->setCheckable(true);
        action->setChecked(sub == area->activeSubWindow());
        QObject::connect(action, &QAction::triggered, sub,
                         [sub] { sub->mdiArea()->setActiveSubWindow(sub); });
    }
}

// Where the user or the window menu has put a child window, the form now stands.
void QtView::keepPosition(FormView& view) {
    if (!view.form) return;
    view.left = static_cast<float>(view.window->x()) * kTwipsPerPixel;
    view.top = static_cast<float>(view.window->y()) * kTwipsPerPixel;
    view.form->move(view.left, view.top);
}

void QtView::arrange(Arrangement how) {
    if (!mdiParent_) return;
    QMdiArea* area = mdiParent_->mdiArea;
    // Laid out from the top-left corner of the client area: arranged while the area is
    // scrolled, the windows would stand where the area then scrolls them away.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    if (how == Arrangement::Cascade)
        area->cascadeSubWindows();
    else
        area->tileSubWindows();
    // Once the area has taken its new scroll range and scrolled to its active window: windows
    // of a fixed size larger than their tile come back so that each starts in view, its title
    // bar within reach, and the area is unscrolled; twice, as the area answers the moves by
    // scrolling to its active window once more.
    const auto inView = [this, area] {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        const QSize viewport = area->viewport()->size();
        for (QMdiSubWindow* sub : area->subWindowList()) {
            if (!sub->isVisible()) continue;
            // The active window whole where it fits, so the area has no reason to scroll to
            // it; the others with their title bars in reach.
            const QSize room =
                viewport - (sub == area->activeSubWindow() ? sub->size() : QSize(120, 60));
            sub->move(std::clamp(sub->x(), 0, std::max(room.width(), 0)),
                      std::clamp(sub->y(), 0, std::max(room.height(), 0)));
        }
        for (const auto& [form, view] : forms_)
            if (qobject_cast<QMdiSubWindow*>(view->window) && view->window->isVisible())
                keepPosition(*view);
    };
    inView();
    QTimer::singleShot(0, area, [area, inView] {
        inView();
        QTimer::singleShot(0, area, inView);
    });
}

void QtView::orderTabs(FormView& view) {
    std::vector<Control*> order;
    visualOrder(*view.form, nullptr, order);
    // What the student fills in first, then what acts on it.
    std::stable_partition(order.begin(), order.end(),
                          [](const Control* c) { return c->kind() != ControlKind::CommandButton; });
    view.tabOrder.clear();
    for (Control* c : order)
        if (auto it = controls_.find(c); it != controls_.end() && it->second->widget)
            view.tabOrder.push_back(it->second->widget);
    for (std::size_t i = 1; i < view.tabOrder.size(); ++i)
        QWidget::setTabOrder(view.tabOrder[i - 1], view.tabOrder[i]);
}

// Every control a user can reach is named for assistive technology: by its caption, a box
// by the label beside it, a picture by the diagram it shows.
void QtView::nameControls(const FormView& view) {
    const Form& form = *view.form;
    for (const auto& cv : view.controls) {
        if (!cv->widget) continue;
        const Control& c = *cv->control;
        const QString described = shown(c.description);
        QString name;
        switch (c.kind()) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            if (const Control* label = labelBeside(form, c))
                name = spokenText(shown(label->caption()));
            break;
        case ControlKind::PictureBox:
            cv->widget->setAccessibleDescription(described.isEmpty() ? shown(form.caption())
                                                                     : described);
            name = described;
            break;
        case ControlKind::RichTextBox:
            name = shown(form.caption());
            break;
        default:
            name = spokenText(shown(c.caption()));
            break;
        }
        cv->widget->setAccessibleName(name.isEmpty() ? described : name);
    }
}

// Where a focused button turned itself off: the first box the user can type in.
void QtView::focusFirstInput(const FormView& view) {
    for (QWidget* w : view.tabOrder)
        if (qobject_cast<QLineEdit*>(w) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// ---- forms ----

void QtView::formLoaded(Form& form) {
    auto view = std::make_shared<FormView>();
    view->form = &form;
    forms_[&form] = view;
    buildWindow(view);
    for (const auto& control : form.controls())
        ensureControl(view, *control);
    nameControls(*view);
    applyFormGeometry(*view, true);
}

void QtView::buildWindow(const FormRef& view) {
    Form& form = *view->form;
    const auto close = [this, view] { return closeRequested(view); };
    if (form.kind() == FormKind::MdiParent) {
        auto* main = new ModelClosed<QMainWindow>;
        main->closeRequested = close;
        auto* area = new QMdiArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setBackground(toQColor(form.backColor));
        // A child reaching past the client area (the section check stands low) stays reachable.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        main->setCentralWidget(area);
        view->window = main;
        view->client = area->viewport();
        view->mdiArea = area;
        mdiParent_ = view.get();
        buildMenu(view);
    } else {
        auto* client = new FormClient;
        client->setAutoFillBackground(true);
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, toQColor(form.backColor));
        client->setPalette(palette);
        client->clicked = [this, view] {
            userEvent(*view, [view] {
                if (view->form->onClick) view->form->onClick();
            });
        };
        client->doubleClicked = [this, view] {
            userEvent(*view, [view] {
                if (view->form->onDblClick) view->form->onDblClick();
            });
        };
        client->keyPressed = [this, view](int key) { return pressKey(*view, key); };
        view->client = client;
        if (form.sizable) {
            client->resized = [this, view](QSize size) {
                Form* f = view->form;
                // Sizes the view applies itself, and a hidden window's, are the model's already.
                if (!f || !view->window->isVisible() ||
                    (size.width() == twipsToPixels(view->width) &&
                     size.height() == twipsToPixels(view->height)))
                    return;
                view->width = static_cast<float>(size.width()) * kTwipsPerPixel;
                view->height = static_cast<float>(size.height()) * kTwipsPerPixel;
                userEvent(*view, [f, w = view->width, h = view->height] {
                    f->move(f->left(), f->top(), w, h);
                });
            };
        }
        if (form.kind() == FormKind::MdiChild && mdiParent_) {
            auto* sub = new SubWindow;
            sub->closeRequested = close;
            sub->dragged = [this, view] { keepPosition(*view); };
            sub->setWidget(client);
            if (!form.sizable)
                sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            mdiParent_->mdiArea->addSubWindow(sub);
            sub->hide();
            view->window = sub;
        } else {
            // A screen, or a child window whose parent is not there: a window of its own.
            client->closeRequested = close;
            if (form.kind() == FormKind::Screen)
                client->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            view->window = client;
        }
    }
    view->window->setObjectName(toQString(form.name()));
    showTitle(*view->window, form);
    view->window->setWindowIcon(resourceIcon(form.icon));
}

void QtView::buildMenu(const FormRef& view) {
    QMenuBar* bar = static_cast<QMainWindow*>(view->window)->menuBar();
    // The menus of the last build go with their entries; clear() alone would keep them.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    bar->clear();
    const auto shownText = [this](const std::string& text) { return shown(text); };
    addMenuItems(
        bar, view->form->menu, shownText,
        [this, view](const std::function<void()>& f) {
            userEvent(*view, [f] {
                if (f) f();
            });
        },
        [this](QMenu* menu) { listWindows(menu); });
}

void QtView::menuChanged(Form& form) {
    // The menu bar is rebuilt after the event that changed it: an entry may be running now.
    const auto it = forms_.find(&form);
    if (it == forms_.end() || !it->second->mdiArea) return;
    QMetaObject::invokeMethod(
        it->second->window, [this, view = it->second] { buildMenu(view); }, Qt::QueuedConnection);
}

void QtView::applyFormGeometry(FormView& view, bool initial) {
    const Form& form = *view.form;
    view.left = form.left();
    view.top = form.top();
    view.width = form.width();
    view.height = form.height();
    const QSize client(twipsToPixels(form.width()), twipsToPixels(form.height()));
    if (view.mdiArea) {
        auto* main = static_cast<QMainWindow*>(view.window);
        main->resize(client + QSize(0, main->menuBar()->sizeHint().height()));
    } else if (form.sizable) {
        view.client->resize(client);
    } else {
        view.client->setFixedSize(client);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view.window)) {
        sub->setMinimumSize(0, 0); // free a size fixed before
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The frame is sized around the client: a sizable client, which has no size hint of
        // its own, is held at its size meanwhile, or the window would open as a strip.
        view.client->setMinimumSize(client);
        sub->adjustSize();
        if (form.sizable) {
            view.client->setMinimumSize(0, 0);
            // Larger than the client area it opens in, it is made to fit.
            if (const QWidget* area = sub->parentWidget(); area && area->isVisible())
                sub->resize(sub->size().boundedTo(area->size()));
        } else {
            sub->setFixedSize(sub->size());
        }
    }
    QPoint position(twipsToPixels(form.left()), twipsToPixels(form.top()));
    if (initial && form.centred) {
        // The screen for top-level windows, the parent's client area for child windows.
        const QWidget* within = view.window->parentWidget();
        const QRect area =
            within ? within->rect() : QGuiApplication::primaryScreen()->availableGeometry();
        position = area.center() - QRect(QPoint(), view.window->size()).center();
        if (within) // its title bar in reach
            position = QPoint(std::max(position.x(), 0), std::max(position.y(), 0));
    }
    view.window->move(position);
    if (view.window->isWindow()) fitOnScreen(view.window);
}

void QtView::showForm(FormView& view) {
    // Properties the model keeps as plain fields (alignment, items, pictures, intervals) may
    // have changed in Load; take them all afresh.
    if (view.window->isHidden()) {
        for (const auto& control : view.controls)
            applyAll(*control);
        orderTabs(view);
        nameControls(view);
    }
    if (view.mdiArea && view.window->isHidden() && mainWindowShown) mainWindowShown(*view.window);
    auto* sub = qobject_cast<QMdiSubWindow*>(view.window);
    // Taken before showing: the area activates a window it shows.
    if (QMdiSubWindow* active = sub ? sub->mdiArea()->activeSubWindow() : nullptr; active != sub)
        view.opener = active;
    view.window->show();
    if (sub) {
        sub->mdiArea()->setActiveSubWindow(sub);
        // After the area has taken the window into its scroll range.
        QTimer::singleShot(0, sub, [sub] { scrollIntoView(sub); });
    } else {
        view.window->raise();
        view.window->activateWindow();
        // A window manager's frame is known only once the window is shown.
        QTimer::singleShot(0, view.window, [window = view.window] { fitOnScreen(window); });
        new FitWhenFramed(view.window);
    }
}

// A closing child window gives the activation back to the window it was opened from, not
// to whichever window the area would take next.
static void hideChild(QWidget* window, const QPointer<QMdiSubWindow>& opener) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    const bool active = sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
    window->hide();
    if (active && opener && opener->isVisible()) opener->mdiArea()->setActiveSubWindow(opener);
}

void QtView::formChanged(Form& form) {
    auto it = forms_.find(&form);
    if (it == forms_.end()) return;
    FormView& view = *it->second;
    const bool moved = form.left() != view.left || form.top() != view.top ||
                       form.width() != view.width || form.height() != view.height;
    if (moved) applyFormGeometry(view, false);
    // Show brings a form to the front; a move in code leaves the order alone.
    if (!form.visible())
        hideChild(view.window, view.opener);
    else if (view.window->isHidden() || !moved)
        showForm(view);
}

// The caption; the main window's with the place where it marks unsaved changes.
void QtView::showTitle(QWidget& window, const Form& form) const {
    const bool main = form.kind() == FormKind::MdiParent;
    window.setWindowTitle(shown(form.caption()) + (main ? QStringLiteral("[*]") : QString()));
    window.setWindowModified(main && form.modified());
}

void QtView::titleChanged(Form& form) {
    if (auto it = forms_.find(&form); it != forms_.end()) showTitle(*it->second->window, form);
}

QString QtView::shown(const std::string& text) const {
    return toQString(translate(text, app_.services().language));
}

void QtView::languageChanged() {
    speakQtDialogs(app_.services().language);
    for (const auto& [form, view] : forms_) {
        showTitle(*view->window, *form);
        if (view->mdiArea) buildMenu(view);
        for (const auto& control : view->controls) {
            applyAll(*control);
            if (control->control->kind() == ControlKind::PictureBox)
                static_cast<PictureWidget*>(control->widget)->backgroundChanged();
        }
        nameControls(*view);
    }
    if (languageChosen) languageChosen(app_.services().language);
}

void QtView::formUnloaded(Form& form) {
    auto it = forms_.find(&form);
    if (it == forms_.end()) return;
    FormRef view = it->second;
    forms_.erase(it);
    for (const auto& control : view->controls) {
        controls_.erase(control->control);
        if (control->timer) control->timer->stop();
        if (control->control->kind() == ControlKind::PictureBox)
            static_cast<PictureWidget*>(control->widget)->detach();
    }
    view->form = nullptr;
    if (mdiParent_ == view.get()) mdiParent_ = nullptr;
    hideChild(view->window, view->opener);
    // The unloading handler may run inside a signal of this very window.
    view->window->deleteLater();
}

// ---- controls ----

QtView::ControlView& QtView::ensureControl(const FormRef& view, Control& control) {
    if (auto it = controls_.find(&control); it != controls_.end()) return *it->second;
    QWidget* parent = view->client;
    if (Control* container = control.container()) parent = ensureControl(view, *container).widget;
    auto made = std::make_unique<ControlView>();
    ControlView& cv = *made;
    cv.control = &control;
    view->controls.push_back(std::move(made));
    controls_[&control] = &cv;
    if (control.kind() == ControlKind::Timer) {
        cv.timer = new QTimer(view->client);
        auto& timer = static_cast<Timer&>(control);
        QObject::connect(cv.timer, &QTimer::timeout, cv.timer, [this, view, &timer, &cv] {
            userEvent(*view, [&timer] { timer.tick(); });
            if (view->form) syncTimer(cv); // the interval is a plain field
        });
    } else {
        cv.widget = createWidget(view, control, parent);
        cv.widget->setObjectName(toQString(control.ref()));
        if (isLightweight(control)) keepUnderWindowed(cv.widget);
        if (control.toolTip) new AskedToolTip(cv.widget, control);
    }
    applyAll(cv);
    return cv;
}

QWidget* QtView::createWidget(const FormRef& view, Control& control, QWidget* parent) {
    const auto clicks = [this, view, &control](auto* widget) {
        widget->clicked = [this, view, &control] {
            userEvent(*view, [&control] { control.click(); });
        };
        widget->doubleClicked = [this, view, &control] {
            userEvent(*view, [&control] { control.dblClick(); });
        };
        return widget;
    };
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Image: {
        auto* label = clicks(new ClickLabel(parent));
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(parent);
        auto& box = static_cast<TextBox&>(control);
        // Only the user's edits go to the model; the model's own changes come back through
        // controlChanged without raising anything here.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, view, &box](const QString& t) {
            userEvent(*view, [&box, text = t.toStdString()] { box.setText(text); });
        });
        return edit;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [this, view, &control] {
            userEvent(*view, [&control] { control.click(); });
        });
        return button;
    }
    case ControlKind::OptionButton: {
        auto& option = static_cast<OptionButton&>(control);
        QAbstractButton* button = nullptr;
        if (option.graphical) {
            auto* tool = new QToolButton(parent);
            tool->setCheckable(true);
            button = tool;
        } else {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false); // the model clears the other options
            button = radio;
        }
        QObject::connect(button, &QAbstractButton::clicked, button, [this, view, &option, button] {
            userEvent(*view, [&option] { option.click(); });
            // A click on a selected option would toggle it off; the model's value decides.
            if (view->form) button->setChecked(option.value());
        });
        return button;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        auto& list = static_cast<ComboBox&>(control);
        QObject::connect(combo, &QComboBox::activated, combo, [this, view, &list](int index) {
            userEvent(*view, [&list, index] { list.setListIndex(index); });
        });
        return combo;
    }
    case ControlKind::Frame:
        return clicks(new Clickable<QGroupBox>(parent));
    case ControlKind::PictureBox:
        return clicks(
            new PictureWidget(static_cast<PictureBox&>(control), app_.services().language, parent));
    case ControlKind::RichTextBox: {
        auto* browser = new QTextBrowser(parent);
        browser->setOpenLinks(false);
        return browser;
    }
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

void QtView::controlChanged(Control& control, Prop prop) {
    if (auto it = controls_.find(&control); it != controls_.end()) {
        apply(*it->second, prop);
        return;
    }
    // A control added after its form was loaded; changes made while a form is being built
    // arrive before the form is known and are taken at formLoaded.
    if (auto form = forms_.find(&control.form()); form != forms_.end())
        ensureControl(form->second, control);
}

void QtView::applyAll(ControlView& cv) {
    for (Prop prop :
         {Prop::Font, Prop::Caption, Prop::Text, Prop::Enabled, Prop::Visible, Prop::ForeColor,
          Prop::ListIndex, Prop::Value, Prop::Picture, Prop::Interval, Prop::Geometry})
        apply(cv, prop);
}

void QtView::apply(ControlView& cv, Prop prop) {
    Control& c = *cv.control;
    if (cv.timer) {
        syncTimer(cv);
        return;
    }
    QWidget* w = cv.widget;
    switch (prop) {
    case Prop::Caption:
        applyCaption(cv);
        if (c.kind() == ControlKind::Label) place(cv); // an auto-sized label grows
        // A label may name the box beside it; a button is named by its own caption.
        if (auto it = forms_.find(&c.form()); it != forms_.end() && it->second->window->isVisible())
            nameControls(*it->second);
        break;
    case Prop::Text:
        if (c.kind() == ControlKind::TextBox) {
            // What the student typed is there already; a text of the program's own is shown
            // in the student's language.
            auto* edit = static_cast<QLineEdit*>(w);
            const std::string& text = static_cast<TextBox&>(c).text();
            if (edit->text() != toQString(text) && edit->text() != shown(text))
                edit->setText(shown(text));
        } else if (c.kind() == ControlKind::RichTextBox) {
            static_cast<QTextBrowser*>(w)->setHtml(toQString(
                markupIn(static_cast<RichTextBox&>(c).text(), app_.services().language)));
        }
        break;
    case Prop::Enabled: {
        const bool handOver = !c.enabled() && w->hasFocus();
        w->setEnabled(c.enabled());
        if (handOver)
            if (auto it = forms_.find(&c.form()); it != forms_.end()) focusFirstInput(*it->second);
        break;
    }
    case Prop::Focus:
        w->setFocus(Qt::OtherFocusReason);
        break;
    case Prop::Visible:
        w->setVisible(c.visible());
        break;
    case Prop::Geometry:
        place(cv);
        break;
    case Prop::ForeColor:
    case Prop::BackColor:
        applyColors(cv);
        break;
    case Prop::Font:
        w->setFont(toQFont(c.font()));
        applyCaption(cv);
        place(cv);
        break;
    case Prop::Value:
        if (c.kind() == ControlKind::OptionButton)
            static_cast<QAbstractButton*>(w)->setChecked(static_cast<OptionButton&>(c).value());
        break;
    case Prop::ListIndex:
        if (c.kind() == ControlKind::ComboBox) {
            auto* combo = static_cast<QComboBox*>(w);
            const auto& list = static_cast<ComboBox&>(c);
            QStringList items;
            for (const auto& item : list.items)
                items << shown(item);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
            }
            combo->setCurrentIndex(list.listIndex());
        }
        break;
    case Prop::Picture:
        applyPicture(cv);
        break;
    case Prop::Drawing:
        if (c.kind() == ControlKind::PictureBox) static_cast<PictureWidget*>(w)->drawingChanged();
        break;
    case Prop::Tag:
    case Prop::Interval:
        break;
    }
}

// A caption laid out for wider blanks than our face has ("左外段长：         m" with a box
// over its blanks) gets as many more blanks as carry its unit past the box.
static QString unitPastBox(const QString& caption, const QWidget* label) {
    const qsizetype run = caption.indexOf(QStringLiteral("  "));
    if (run < 0 || !label->parentWidget()) return caption;
    qsizetype tail = run;
    while (tail < caption.size() && caption[tail] == ' ')
        ++tail;
    if (tail == caption.size()) return caption;
    const QFontMetrics metrics(label->font());
    const int space = std::max(1, metrics.horizontalAdvance(' '));
    const int headEnd = label->x() + metrics.horizontalAdvance(caption.left(run));
    qsizetype blanks = tail - run;
    // Only a box over the unit's own place: a box further right belongs to the next caption.
    const int unitEnd =
        headEnd + static_cast<int>(blanks) * space + metrics.horizontalAdvance(caption.mid(tail));
    for (const QObject* sibling : label->parentWidget()->children()) {
        const auto* box = qobject_cast<const QLineEdit*>(sibling);
        if (!box || box->x() < headEnd || box->x() > unitEnd ||
            box->y() > label->y() + label->height() || box->y() + box->height() < label->y())
            continue;
        const int needed = box->x() + box->width() + space - headEnd;
        blanks = std::max<qsizetype>(blanks, (needed + space - 1) / space);
    }
    return caption.left(run) + QString(blanks, ' ') + caption.mid(tail);
}

void QtView::applyCaption(ControlView& cv) {
    const Control& c = *cv.control;
    const QString caption = shown(c.caption());
    switch (c.kind()) {
    case ControlKind::Label:
        static_cast<QLabel*>(cv.widget)->setText(oneLine(static_cast<const Label&>(c))
                                                     ? unitPastBox(caption, cv.widget)
                                                     : numbersWhole(caption));
        break;
    case ControlKind::CommandButton:
        static_cast<QPushButton*>(cv.widget)->setText(
            wrapAtBlanks(caption, cv.widget->font(), twipsToPixels(c.width())));
        break;
    case ControlKind::OptionButton:
        static_cast<QAbstractButton*>(cv.widget)->setText(caption);
        applyPicture(cv); // a picture button lays its face out by the caption
        break;
    case ControlKind::Frame:
        static_cast<QGroupBox*>(cv.widget)->setTitle(caption);
        break;
    default:
        break;
    }
}

void QtView::applyColors(ControlView& cv) {
    const Control& c = *cv.control;
    QWidget* w = cv.widget;
    QPalette palette = w->palette();
    const QColor fore = toQColor(c.foreColor());
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        setPaletteColor(palette, role, fore);
    const QColor back = toQColor(c.backColor());
    switch (c.kind()) {
    case ControlKind::Label:
        w->setAutoFillBackground(!static_cast<const Label&>(c).transparent);
        palette.setColor(QPalette::Window, back);
        break;
    case ControlKind::Frame:
    case ControlKind::OptionButton:
        palette.setColor(QPalette::Window, back);
        break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        // Their face is the window colour unless the form gives them one.
        if (c.backColor() != kButtonFace) palette.setColor(QPalette::Base, back);
        break;
    case ControlKind::PictureBox:
        static_cast<PictureWidget*>(w)->backgroundChanged();
        break;
    default:
        break;
    }
    w->setPalette(palette);
}

void QtView::applyPicture(ControlView& cv) {
    const Control& c = *cv.control;
    if (c.kind() == ControlKind::Image) {
        const auto& image = static_cast<const Image&>(c);
        auto* label = static_cast<QLabel*>(cv.widget);
        label->setScaledContents(image.stretch);
        label->setPixmap(resourcePixmap(image.picture()));
    } else if (c.kind() == ControlKind::OptionButton) {
        const auto& option = static_cast<const OptionButton&>(c);
        auto* tool = qobject_cast<QToolButton*>(cv.widget);
        if (!tool) return;
        tool->setIcon(resourceIcon(option.picture));
        tool->setToolButtonStyle(option.caption().empty() ? Qt::ToolButtonIconOnly
                                                          : Qt::ToolButtonTextUnderIcon);
        const int text = option.caption().empty() ? 0 : tool->fontMetrics().height() + 2;
        const int side = std::max(0, std::min(tool->width(), tool->height() - text) - 8);
        tool->setIconSize(QSize(side, side));
    }
}

void QtView::place(ControlView& cv) {
    Control& c = *cv.control;
    if (c.kind() == ControlKind::Label) {
        // Alignment and wrapping first: an auto-sized label measures its text with them.
        const auto& label = static_cast<Label&>(c);
        auto* widget = static_cast<QLabel*>(cv.widget);
        const Qt::Alignment horizontal = label.alignment == Align::Center  ? Qt::AlignHCenter
                                         : label.alignment == Align::Right ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        widget->setAlignment(horizontal | Qt::AlignTop);
        widget->setWordWrap(label.wordWrap || (!label.autoSize && !oneLine(label)));
    }
    QRect rect(twipsToPixels(c.left()), twipsToPixels(c.top()), twipsToPixels(c.width()),
               twipsToPixels(c.height()));
    if (Control* box = c.container(); box && box->kind() == ControlKind::PictureBox)
        rect = static_cast<PictureWidget*>(controls_.at(box)->widget)->childRect(c);
    if (c.kind() == ControlKind::Label && static_cast<Label&>(c).autoSize &&
        static_cast<Label&>(c).wordWrap) {
        rect.setHeight(cv.widget->heightForWidth(rect.width()));
    } else if (c.kind() == ControlKind::Label && static_cast<Label&>(c).autoSize) {
        rect.setSize(cv.widget->sizeHint());
    } else if (c.kind() == ControlKind::Label && oneLine(static_cast<Label&>(c))) {
        rect.setWidth(std::max(rect.width(), cv.widget->sizeHint().width()));
    } else if (c.kind() == ControlKind::Image && !static_cast<Image&>(c).stretch) {
        if (const QPixmap pixmap = static_cast<QLabel*>(cv.widget)->pixmap(); !pixmap.isNull())
            rect.setSize(pixmap.deviceIndependentSize().toSize());
    }
    cv.widget->setGeometry(rect);
    if (c.kind() == ControlKind::CommandButton || c.kind() == ControlKind::OptionButton)
        applyCaption(cv); // the face follows the size
    if (c.kind() == ControlKind::PictureBox) {
        // Its children stand in its user coordinates, which now map elsewhere.
        for (const auto& [control, view] : controls_)
            if (control->container() == &c) place(*view);
    }
}

void QtView::syncTimer(ControlView& cv) {
    const auto& timer = static_cast<const Timer&>(*cv.control);
    if (timer.interval > 0 && cv.timer->interval() != timer.interval)
        cv.timer->setInterval(timer.interval);
    const bool running = timer.enabled() && timer.interval > 0;
    if (running && !cv.timer->isActive()) cv.timer->start();
    if (!running) cv.timer->stop();
}

} // namespace dremlo
