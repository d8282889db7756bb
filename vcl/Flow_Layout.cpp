#include "vcl/Flow_Layout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

// A width that holds any row on one line, far below where the sums of its
// items' widths could overflow.
constexpr int Widest = QWIDGETSIZE_MAX / 4;

} // namespace

Flow_Layout::Flow_Layout(int Spacing) : spacing_(Spacing) {
    setContentsMargins(0, 0, 0, 0);
}

Flow_Layout::~Flow_Layout() = default;

void Flow_Layout::Add(const Entry &Item) {
    addChildWidget(Item.Widget);
    items_.push_back({std::make_unique<QWidgetItem>(Item.Widget), Item});
    invalidate();
}

void Flow_Layout::SetZoom(double Value) {
    zoom_ = Value;
    invalidate();
}

void Flow_Layout::addItem(QLayoutItem *item) {
    items_.push_back({std::unique_ptr<QLayoutItem>(item), Entry{item->widget()}});
    invalidate();
}

QLayoutItem *Flow_Layout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)].Item.get()
                                         : nullptr;
}

QLayoutItem *Flow_Layout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    const auto place = items_.begin() + index;
    QLayoutItem *item = place->Item.release();
    items_.erase(place);
    invalidate();
    return item;
}

int Flow_Layout::count() const {
    return static_cast<int>(items_.size());
}

int Flow_Layout::Scaled(int Value) const {
    return static_cast<int>(std::lround(Value * zoom_));
}

int Flow_Layout::Space() const {
    return Scaled(spacing_);
}

int Flow_Layout::Wanted(const Held &Item) const {
    return Item.Given.Width > 0 ? Scaled(Item.Given.Width) : Item.Item->sizeHint().width();
}

int Flow_Layout::Least(const Held &Item, int Room) const {
    // A stretching entry never gets narrower than its widget can be drawn
    // (a container, as narrow as its contents).
    const int least = Item.Given.Stretch
                          ? std::max(Scaled(Item.Given.Least), Item.Item->minimumSize().width())
                          : Wanted(Item);
    return std::min(least, Room);
}

int Flow_Layout::Wanted_Growth() const {
    int growth = 0;
    for (const Held &item : items_) {
        if (item.Given.Grows && item.Given.Least_Height > 0 && !item.Item->isEmpty()) {
            growth = std::max(growth, Scaled(item.Given.Height) - Scaled(item.Given.Least_Height));
        }
    }
    return growth;
}

int Flow_Layout::HeightAt(const Held &Item, int Width) const {
    const int given = Item.Given.Grows && Item.Given.Least_Height > 0 ? Item.Given.Least_Height
                                                                      : Item.Given.Height;
    const int least = given > 0 ? Scaled(given) : Item.Item->sizeHint().height();
    if (Item.Item->hasHeightForWidth()) {
        return std::max(least, Item.Item->heightForWidth(Width));
    }
    return least;
}

// The height that a row asks for is the one it takes where it has all the
// room it wants: each item on one line, and each text that wraps on one line
// too. A text asks for no width of its own (it takes what its line has), so
// measured at the width that the items ask for it would stand a word a line.
QSize Flow_Layout::sizeHint() const {
    int width = 0;
    for (const Held &item : items_) {
        if (!item.Item->isEmpty()) {
            width += (width > 0 ? Space() : 0) + Wanted(item);
        }
    }
    return {width, heightForWidth(Widest)};
}

// The height is the least the row takes, at its widest; at any width its
// height for the width is what it takes there.
QSize Flow_Layout::minimumSize() const {
    int width = 0;
    for (const Held &item : items_) {
        if (!item.Item->isEmpty()) {
            width = std::max(width, Least(item, QWIDGETSIZE_MAX));
        }
    }
    return {width, sizeHint().height()};
}

Qt::Orientations Flow_Layout::expandingDirections() const {
    const bool grows = std::any_of(items_.begin(), items_.end(),
                                   [](const Held &item) { return item.Given.Grows; });
    return grows ? Qt::Horizontal | Qt::Vertical : Qt::Horizontal;
}

int Flow_Layout::heightForWidth(int width) const {
    return Arrange(QRect(0, 0, width, 0), false);
}

void Flow_Layout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int Flow_Layout::Arrange(const QRect &Rect, bool Place) const {
    const int room = std::max(1, Rect.width());
    struct Placed {
        const Held *Item;
        int Width;
    };
    struct Line {
        std::vector<Placed> Items;
        int Used = 0;
        int Height = 0;
        bool Grows = false;
    };
    std::vector<Line> lines;
    for (const Held &item : items_) {
        if (item.Item->isEmpty()) {
            continue;
        }
        const int width = Least(item, room);
        if (lines.empty() || lines.back().Used + Space() + width > room) {
            lines.emplace_back();
        } else {
            lines.back().Used += Space();
        }
        lines.back().Items.push_back({&item, width});
        lines.back().Used += width;
    }
    int total = 0;
    bool grows = false;
    for (Line &line : lines) {
        // What the line leaves over goes to its first stretching item.
        const int left_over = std::max(0, room - line.Used);
        for (Placed &placed : line.Items) {
            if (placed.Item->Given.Stretch) {
                placed.Width += left_over;
                line.Used += left_over;
                break;
            }
        }
        for (const Placed &placed : line.Items) {
            line.Height = std::max(line.Height, HeightAt(*placed.Item, placed.Width));
            line.Grows = line.Grows || placed.Item->Given.Grows;
        }
        grows = grows || line.Grows;
        total += line.Height;
    }
    if (!lines.empty()) {
        total += Space() * static_cast<int>(lines.size() - 1);
    }
    if (!Place) {
        return total;
    }
    // The height to spare goes to the lines that grow.
    int spare = grows ? std::max(0, Rect.height() - total) : 0;
    int top = Rect.top();
    for (Line &line : lines) {
        if (line.Grows) {
            line.Height += spare;
            spare = 0;
        }
        int left = Rect.left();
        bool right = false;
        for (const Placed &placed : line.Items) {
            if (!right && placed.Item->Given.Right) {
                right = true;
                left += std::max(0, room - line.Used);
            }
            const int height = placed.Item->Given.Grows
                                   ? line.Height
                                   : std::min(line.Height, HeightAt(*placed.Item, placed.Width));
            placed.Item->Item->setGeometry(
                QRect(left, top + (line.Height - height) / 2, placed.Width, height));
            left += placed.Width + Space();
        }
        top += line.Height + Space();
    }
    return total;
}
