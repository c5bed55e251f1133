#pragma once

#include <QRect>
#include <QWidget>
#include <array>

namespace projector::process {

// The row picture of the projection distance table: how far from the screen each lens throws,
// drawn to one scale for all lenses. The distance bar runs from the screen (x 0) to the wide end;
// for a zoom lens the range bar runs on to the tele end and the projector icon sits halfway along
// it; for a lens with one distance the icon and the fixed-focus mark sit at its end. The two
// fractions are the lens's wide and tele distances divided by the longest tele distance of the
// model; a fraction that is not a finite number (no distances to scale by) leaves only the icon, at
// the screen. A picture that would be wider than its base is squeezed to the base width. It lies at
// the top left of its row and paints its parts in turn, each clipped to its own pixels.
class ProjectionDistanceImage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceImage)

  public:
    static constexpr int BASE = 200;
    static constexpr int pictureHeight = 30;
    static constexpr int iconWidth = 20;

    // One drawn part of the picture: where it lies in the picture's pixels, and whether it is drawn.
    class Part {
      public:
        enum class Kind { Bar, Range, Projector, Fixed };

        explicit Part(Kind kind) : m_kind(kind) {}
        Kind kind() const { return m_kind; }
        QRect geometry() const { return m_geometry; }
        bool isVisible() const { return m_visible; }

      private:
        friend class ProjectionDistanceImage;
        Kind m_kind;
        QRect m_geometry;
        bool m_visible = true;
    };

    ProjectionDistanceImage(double wide, double tele, QWidget* parent = nullptr);

    int base() const { return m_base; }
    // The laid-out picture, in its own pixels after any squeezing.
    double distanceBarWidth() const { return m_barWidth; }
    double zoomRangeX() const { return m_rangeX; }
    double zoomRangeWidth() const { return m_rangeWidth; }
    double projectorX() const { return m_projectorX; }
    double fixedX() const { return m_fixedX; }
    double squeeze() const { return m_squeeze; }

    const Part* distanceBar() const { return &m_parts[0]; }
    const Part* zoomRange() const { return &m_parts[1]; }
    const Part* projectorIcon() const { return &m_parts[2]; }
    const Part* fixedMark() const { return &m_parts[3]; }

  protected:
    ProjectionDistanceImage(double wide, double tele, int base, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

  private:
    void layoutParts(double wide, double tele);

    int m_base;
    // In the order they are drawn, each over those before it.
    std::array<Part, 4> m_parts{Part(Part::Kind::Bar), Part(Part::Kind::Range), Part(Part::Kind::Projector),
                                Part(Part::Kind::Fixed)};
    double m_barWidth = 0;
    double m_rangeX = 0;
    double m_rangeWidth = 0;
    double m_projectorX = 0;
    double m_fixedX = 0;
    double m_squeeze = 1;
};

}  // namespace projector::process
