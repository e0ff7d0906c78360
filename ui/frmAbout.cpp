#include "ui/frmAbout.h"

#include "ui/Look.h"
#include "ui/WebLinks.h"
#include "ui_frmAbout.h"

namespace gui {

namespace {

// The client area of the layout, in pixels at 96 dpi, and the margins the text keeps.
constexpr QSize ClientArea(375, 233);
constexpr int TextRight = 369;
constexpr int TextLeft = 6; // the left edge of the text under the icon

} // namespace

frmAbout::frmAbout(platform::WebPages& pages, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAbout>())
    , m_pages(pages)
{
    ui->setupUi(this);

    // Designer stores whole points only; the window's text is 8.25 pt.
    QFont windowFont = font();
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    // Fixed single border without minimise and maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientArea);
    setWindowIcon(programIcon());
    ui->picIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    ui->lblHomePage->setText(tr("Click here to visit %1").arg(links::makerSite()));
    ui->Label2->adjustSize();
    placeLinkLabel(ui->lblHomePage);
    placeLinkLabel(ui->lblCobrand);

    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->lblHomePage, &LinkLabel::clicked, this, [this] { links::OpenHomePage(m_pages); });
    connect(ui->lblCobrand, &LinkLabel::clicked, this, [this] { links::OpenFullBrandPage(m_pages); });
    ui->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

// A link label is as wide as its text, and as tall as a line of it needs (Devanagari stands
// taller than Latin). Grown past the window's right margin it would be cut off, so it then moves
// left, and if the text is still too long it wraps under itself.
void frmAbout::placeLinkLabel(QLabel* label)
{
    const QRect place = label->geometry();
    const QSize text = label->sizeHint();
    const int textWidth = text.width();
    if (place.left() + textWidth <= TextRight) {
        label->resize(textWidth, std::max(place.height(), text.height()));
        return;
    }
    const int left = std::max(TextLeft, TextRight - textWidth);
    const int width = TextRight - left;
    label->setWordWrap(width < textWidth);
    label->setGeometry(left, place.top(), width, std::max(place.height(), label->heightForWidth(width)));
}

} // namespace gui
