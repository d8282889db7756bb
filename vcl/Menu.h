// Main menu and its items. An item with sub-items opens a menu; an item
// without runs OnClick when chosen or when its shortcut is pressed, while it
// is enabled. An item captioned "-" is a separator.
#pragma once

#include "vcl/Classes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// A key code of the classic desktop plus modifier bits.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// Key codes without a character of their own: the keys with '+' and '-'.
inline constexpr TShortCut vkOemPlus = 0xBB;
inline constexpr TShortCut vkOemMinus = 0xBD;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    std::string Caption() const;
    // An '&' marks the access letter.
    void SetCaption(const std::string &Value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    void SetName(const std::string &Value) override;

    void Add(TMenuItem *Item);

    QAction *Action() const { return action_.get(); }

    TNotifyEvent OnClick;

private:
    std::unique_ptr<QAction> action_;
    std::unique_ptr<QMenu> menu_;
    std::vector<TMenuItem *> items_;
    TShortCut shortCut_ = 0;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent *AOwner);
    ~TMainMenu() override;

    // The items on the menu bar, left to right.
    void Add(TMenuItem *Item);

    // Used by the form that shows this menu.
    void AttachTo(QMenuBar *Bar);

private:
    std::vector<TMenuItem *> items_;
    QMenuBar *bar_ = nullptr;
};
