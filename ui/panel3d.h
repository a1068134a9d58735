#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// A panel with a bevelled 3-D edge and an optional one-line caption, the building block of the
// toolbar, the status bar and the toolbar tip. The panel keeps its size whatever its caption: a
// caption too wide for it is drawn in a smaller size of the panel's font, small enough to show
// it whole.
class Panel3D final : public QFrame
{
    Q_OBJECT

public:
    enum class Bevel { Raised, Inset };

    explicit Panel3D(QWidget *parent = nullptr, Bevel bevel = Bevel::Raised);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setAlignment(Qt::Alignment alignment);
    void setBackground(const QColor &colour);
    // Width that shows the whole caption with the panel's margins.
    int captionWidth() const;
    // The font the caption is drawn in at the panel's present width: the panel's own where the
    // caption fits, else the largest smaller size of it, in quarter points, that fits.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Bevel m_bevel;
};
