#pragma once
// How the toolkit model's units, colours, fonts, texts and resource names become Qt's, plus
// the small widget mix-ins every rendered form uses.

#include "platform/control.h"
#include "platform/language.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <utility>

namespace dremlo {

// The toolkit's positions are in twips; one logical pixel is 15 twips (96 dpi).
inline constexpr float kTwipsPerPixel = 15.0f;
// Far beyond any screen (a position read from a file, 1e30) stays a million pixels off.
inline int twipsToPixels(float twips) {
    constexpr float kFar = 1e6f;
    const float pixels = twips / kTwipsPerPixel;
    if (!(pixels > -kFar)) return -static_cast<int>(kFar); // NaN too
    if (!(pixels < kFar)) return static_cast<int>(kFar);
    return qRound(pixels);
}

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// 0xBBGGRR to a colour; the stand-ins for system colours take the palette's.
QColor toQColor(Color color);
// "宋体" and "隶书" are served by the AR PL faces through Qt's family substitution; Latin
// letters and digits come first from DejaVu Serif, where l, 1 and I differ.
QFont toQFont(const Font& font);
void installFontSubstitutes();
// Menus, title bars, message boxes and input boxes speak in a clean CJK sans face, at the
// size the desktop gives its own texts.
void installApplicationFont();

// Qt's own texts (file, print and message dialogs, standard buttons) in `language`: Debian's
// qt6-translations-l10n for Chinese. False when its translations are not installed.
bool speakQtDialogs(Language language);

// Registers the program's pictures and icons (":/icons/..."); call once before using them.
void loadResources();

// Resources are named as in the model ("icons/torsion.png"); a missing one gives a null
// icon or pixmap. An icon also takes its smaller sizes from "NAME-16.png" and "NAME-32.png".
QIcon resourceIcon(const std::string& name);
QPixmap resourcePixmap(const std::string& name);

// A widget that reports a user's click and double-click the way the toolkit raises them:
// a double-click gives one Click and then one DblClick.
template <class Base> class Clickable : public Base {
  public:
    using Base::Base;
    std::function<void()> clicked;
    std::function<void()> doubleClicked;

  protected:
    // Every mouse event stays here: ignored, it would go on to the form underneath and
    // click it too.
    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        event->accept();
        if (event->button() != Qt::LeftButton ||
            !this->rect().contains(event->position().toPoint()))
            return;
        if (std::exchange(afterDoubleClick_, false)) return;
        if (clicked) clicked();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Base::mouseDoubleClickEvent(event);
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        afterDoubleClick_ = true;
        if (doubleClicked) doubleClicked();
    }

  private:
    bool afterDoubleClick_ = false;
};

// A window whose close box asks the model instead of closing: the model's Unload decides,
// and the view removes the window when the form is unloaded. closeRequested answers true
// only when the window is to close at once (the application quits).
template <class Base> class ModelClosed : public Base {
  public:
    using Base::Base;
    std::function<bool()> closeRequested;

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (closeRequested && closeRequested())
            event->accept();
        else
            event->ignore();
    }
};

// A form's client area, which gets the keys its controls leave unused (Enter, Escape).
template <class Base> class KeyTaking : public Base {
  public:
    using Base::Base;
    std::function<bool(int key)> keyPressed; // true when the key was used

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && keyPressed && keyPressed(event->key())) {
            event->accept();
            return;
        }
        Base::keyPressEvent(event);
    }
};

} // namespace dremlo
