// The navigation tree "TreeView1" of the main window: the nodes of the
// navigation object with their images (ImageList2: 0 changed, 1 applied,
// 2 no data state). Selecting a node, or clicking the selected one, opens
// its element; while the tree lives the navigation reaches the windows
// through it.
#pragma once
#include <QColor>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

class TDrzewoNawigacji : public QTreeWidget {
    Q_OBJECT
public:
    explicit TDrzewoNawigacji(QWidget* parent = nullptr);
    ~TDrzewoNawigacji() override;
    TDrzewoNawigacji(const TDrzewoNawigacji&) = delete;
    TDrzewoNawigacji& operator=(const TDrzewoNawigacji&) = delete;

    // The colour of image i of ImageList2.
    static QColor KolorObrazka(int32_t i);
    // The nodes, images, expansion and selection of the navigation object
    // (none without one).
    void Odswiez();
    // The item of node k, or nullptr.
    QTreeWidgetItem* Wezel(int32_t k) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void TreeView1Change(QTreeWidgetItem* wezel);
    void Klikniecie(QTreeWidgetItem* wezel);
    void Przebuduj();

    std::vector<QTreeWidgetItem*> wezly_;
    bool odswiezanie_ = false;
    // The node selected when the mouse went down.
    QTreeWidgetItem* przedKliknieciem_ = nullptr;
};
