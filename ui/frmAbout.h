#pragma once

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class frmAbout;
}
namespace platform {
class WebPages;
}

namespace gui {

// The About window: the program's name and purpose and two links. Modal; OK, Enter and Escape
// close it; the links open their pages and leave it open.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(platform::WebPages& pages, QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    void placeLinkLabel(QLabel* label);

    std::unique_ptr<Ui::frmAbout> ui;
    platform::WebPages& m_pages;
};

} // namespace gui
