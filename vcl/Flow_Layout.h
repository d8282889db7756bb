// One row of a reflowing window: its items side by side, left to right,
// where the row has room, the next line where it has not. Each item keeps
// the width and least height it was given at 100 percent, times the zoom; a
// stretching item also takes what its line leaves over, an item that grows
// takes the height that the row has to spare, and the items from the first
// one pushed right stand at the right edge of their line. Lines that wrap
// their text at their width take the height they need for it.
#pragma once

#include <QLayout>

#include <memory>
#include <vector>

class Flow_Layout : public QLayout {
public:
    struct Entry {
        QWidget *Widget;
        // At 100 percent; a width of 0 takes the widget's own size hint. A
        // stretching entry asks for Width and takes no less than Least, nor
        // than its widget takes.
        int Width = 0;
        int Least = 0;
        int Height = 0;
        // The least height of an entry that grows, which asks for Height.
        int Least_Height = 0;
        bool Stretch = false;
        bool Grows = false;
        bool Right = false;
    };

    explicit Flow_Layout(int Spacing);
    ~Flow_Layout() override;
    Flow_Layout(const Flow_Layout &) = delete;
    Flow_Layout &operator=(const Flow_Layout &) = delete;

    void Add(const Entry &Item);
    void SetZoom(double Value);
    // The height that the entries that grow ask for beyond their least.
    int Wanted_Growth() const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Held {
        std::unique_ptr<QLayoutItem> Item;
        Entry Given;
    };
    int Scaled(int Value) const;
    int Space() const;
    // The width an entry asks for, or the least it takes in a line of Room
    // before a stretch.
    int Wanted(const Held &Item) const;
    int Least(const Held &Item, int Room) const;
    int HeightAt(const Held &Item, int Width) const;
    // Places the items in Rect (or only measures them) and returns the
    // height they take.
    int Arrange(const QRect &Rect, bool Place) const;

    std::vector<Held> items_;
    int spacing_;
    double zoom_ = 1.0;
};
