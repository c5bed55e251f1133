#pragma once

#include <QWidget>

namespace projector::ui {

// The row picture of the projection distance table: how far from the screen each lens throws,
// drawn to one scale for all lenses. The distance bar `pDImage` runs from the screen (x 0) to the
// wide end; for a zoom lens the range bar `shiftRange` runs on to the tele end and the projector
// icon `projector` sits halfway along it; for a lens with one distance the icon and the fixed-focus
// mark `fixed` sit at its end. The two fractions are the lens's wide and tele distances divided by
// the longest tele distance of the model; a fraction that is not a finite number (no distances to
// scale by) leaves only the icon, at the screen. A picture that would be wider than its base is
// squeezed to the base width.
class ProjectionDistanceImage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceImage)

  public:
    static constexpr int BASE = 200;
    static constexpr int pictureHeight = 30;
    static constexpr int iconWidth = 20;

    ProjectionDistanceImage(double wide, double tele, QWidget* parent = nullptr);

    int base() const { return m_base; }
    // The laid-out picture, in its own pixels after any squeezing.
    double distanceBarWidth() const { return m_barWidth; }
    double zoomRangeX() const { return m_rangeX; }
    double zoomRangeWidth() const { return m_rangeWidth; }
    double projectorX() const { return m_projectorX; }
    double fixedX() const { return m_fixedX; }
    double squeeze() const { return m_squeeze; }

    QWidget* distanceBar() const { return m_pDImage; }
    QWidget* zoomRange() const { return m_shiftRange; }
    QWidget* projectorIcon() const { return m_projector; }
    QWidget* fixedMark() const { return m_fixed; }

  protected:
    ProjectionDistanceImage(double wide, double tele, int base, QWidget* parent);

  private:
    void layoutParts(double wide, double tele);

    int m_base;
    QWidget* m_pDImage;
    QWidget* m_shiftRange;
    QWidget* m_projector;
    QWidget* m_fixed;
    double m_barWidth = 0;
    double m_rangeX = 0;
    double m_rangeWidth = 0;
    double m_projectorX = 0;
    double m_fixedX = 0;
    double m_squeeze = 1;
};

}  // namespace projector::ui
