#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DrawingLoader.h"
#include "Navigation.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/DocumentCache.h"
#include "projector/catalogue/Entry.h"
#include "projector/readout/LensReadout.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"

namespace projector {

// The two installations, as howToUse holds them once chosen.
namespace installation {
inline constexpr std::string_view Ceiling = "Ceiling";
inline constexpr std::string_view Floor = "Floor";
}  // namespace installation

// The style given to the single-line numeric inputs of the projection distance and fixed-position
// screens.
struct InputTextFormat {
    QString font = QStringLiteral("ITC Avant Garde Std Bk");
    int size = 23;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// The application object: one for the whole run. It holds every value that more than one screen
// needs, owns the one screen geometry and the one projector model, reads the catalogue and the
// drawings, and decides which wizard screen is shown and whether Next is shown. It has no widgets:
// screens read and write it through the accessors below, and the shell follows its signals.
//
// Each field has a getter under its own name and a setter `setName`; setters store the value and do
// nothing else, except screenAspect, selectedUnit, fixedDirection and availableLensList. A choice
// that must be applied at once goes through a change operation (changeDistance, changeFixedPosition,
// changeUnit, chooseLens, chooseInstallation), which stores it and recomputes in one place; entering
// a process prepares the state before its screen is built, so building a screen changes nothing.
// Every figure of a lens is read out through readout() and positionReadout().
class Main : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Main)

  public:
    // dataRoot is the folder that holds xml/projector.xml and images/.
    explicit Main(QString dataRoot, QObject* parent = nullptr);
    ~Main() override;

    const QString& dataRoot() const { return m_dataRoot; }

    // --- the user's choices ---
    const std::string& howToUse() const { return _howToUse; }
    void setHowToUse(const std::string& v) { _howToUse = v; }
    // A ceiling installation; anything else (floor, or nothing chosen yet) reads as floor.
    bool isCeiling() const { return _howToUse == installation::Ceiling; }
    // The models of the chosen series for the installation: the ceiling list or the floor list.
    const catalogue::EntryList& installationModels() const {
        return isCeiling() ? _ceilingProjectorXML : _floorProjectorXML;
    }
    // The installation chosen on "Select How To Use": stored, the model and aspect picks reset to
    // the first row (another installation means another model list), and Next decided.
    void chooseInstallation(std::string_view installation);
    // The series "Select Projector Series" offers, in its order.
    static const std::vector<const char*>& seriesNames();
    // Whether the series can be chosen for the installation: every one of seriesNames() except the
    // floor-only series on a ceiling installation.
    bool offersSeries(std::string_view series) const;
    // The series chosen on "Select Projector Series": when offered, stored and the catalogue read
    // (goToInputBasicData); otherwise nothing happens.
    void chooseSeries(const std::string& series);
    const std::string& selectedModelSeries() const { return _selectedModelSeries; }
    void setSelectedModelSeries(const std::string& v) { _selectedModelSeries = v; }
    int selectedModelIndex() const { return _selectedModelIndex; }
    void setSelectedModelIndex(int v) { _selectedModelIndex = v; }
    int projectorID() const { return _projectorID; }
    void setProjectorID(int v) { _projectorID = v; }
    int screenID() const { return _screenID; }
    void setScreenID(int v) { _screenID = v; }
    const std::string& screenAspect() const { return _screenAspect; }
    // Also sets selectedType: "1" when the value equals imageAspect exactly, otherwise "2".
    void setScreenAspect(const std::string& v);
    const std::string& imageAspect() const { return _imageAspect; }
    void setImageAspect(const std::string& v) { _imageAspect = v; }
    const std::string& panelAspect() const { return _panelAspect; }
    void setPanelAspect(const std::string& v) { _panelAspect = v; }
    int selectedScreenAspectIndex() const { return _selectedScreenAspectIndex; }
    void setSelectedScreenAspectIndex(int v) { _selectedScreenAspectIndex = v; }
    int selectedImageAspectIndex() const { return _selectedImageAspectIndex; }
    void setSelectedImageAspectIndex(int v) { _selectedImageAspectIndex = v; }
    double screenSize() const { return _screenSize; }
    void setScreenSize(double v) { _screenSize = v; }
    const std::string& selectedDirection() const { return _selectedDirection; }
    void setSelectedDirection(const std::string& v) { _selectedDirection = v; }
    const std::string& selectedType() const { return _selectedType; }
    void setSelectedType(const std::string& v) { _selectedType = v; }
    const std::string& selectedScreenSizeUnit() const { return _selectedScreenSizeUnit; }
    void setSelectedScreenSizeUnit(const std::string& v) { _selectedScreenSizeUnit = v; }
    double distance() const { return _distance; }
    void setDistance(double v) { _distance = v; }
    const std::string& selectedUnit() const { return _selectedUnit; }
    // Also sets fixedUnit to the same code and unitString by the code (" inch", " m", " feet").
    void setSelectedUnit(const std::string& v);
    // The unit text of a unit code: " inch", " m" or " feet"; empty for any other code.
    static std::string unitTextOf(const std::string& code);
    const std::string& unitString() const { return _unitString; }
    void setUnitString(const std::string& v) { _unitString = v; }
    const std::string& fixedDirection() const { return _fixedDirection; }
    // The fixed direction chosen on "Shift Range Simulation": set (which re-seeds fixedDistance)
    // unless the model has no lens to start the position from.
    void chooseFixedDirection(const std::string& direction);
    // Also re-seeds fixedDistance from the chosen model's first lens.
    void setFixedDirection(const std::string& v);
    double fixedDistance() const { return _fixedDistance; }
    void setFixedDistance(double v) { _fixedDistance = v; }
    const std::string& fixedUnit() const { return _fixedUnit; }
    void setFixedUnit(const std::string& v) { _fixedUnit = v; }
    int selectedLensID() const { return _selectedLensID; }
    void setSelectedLensID(int v) { _selectedLensID = v; }
    int selectedLensIndex() const { return _selectedLensIndex; }
    void setSelectedLensIndex(int v) { _selectedLensIndex = v; }
    const std::string& selectedLensName() const { return _selectedLensName; }
    void setSelectedLensName(const std::string& v) { _selectedLensName = v; }
    // The name and notes a person gives a plan when saving or exporting it; kept for this run only.
    const std::string& planName() const { return m_planName; }
    void setPlanName(const std::string& v) { m_planName = v; }
    const std::string& planNotes() const { return m_planNotes; }
    void setPlanNotes(const std::string& v) { m_planNotes = v; }

    // --- catalogue data and flags of the chosen model ---
    const std::shared_ptr<const catalogue::Document>& projectorXML() const { return _projectorXML; }
    void setProjectorXML(std::shared_ptr<const catalogue::Document> v) { _projectorXML = std::move(v); }
    const catalogue::EntryList& floorProjectorXML() const { return _floorProjectorXML; }
    void setFloorProjectorXML(const catalogue::EntryList& v) { _floorProjectorXML = v; }
    const catalogue::EntryList& ceilingProjectorXML() const { return _ceilingProjectorXML; }
    void setCeilingProjectorXML(const catalogue::EntryList& v) { _ceilingProjectorXML = v; }
    const catalogue::EntryList& aspectXML() const { return _aspectXML; }
    void setAspectXML(const catalogue::EntryList& v) { _aspectXML = v; }
    const catalogue::Entry& selectedModelXML() const { return _selectedModelXML; }
    void setSelectedModelXML(const catalogue::Entry& v) { _selectedModelXML = v; }
    const catalogue::EntryList& selectedModelLensList() const { return _selectedModelLensList; }
    void setSelectedModelLensList(const catalogue::EntryList& v) { _selectedModelLensList = v; }
    const std::string& selectModelType() const { return _selectModelType; }
    void setSelectModelType(const std::string& v) { _selectModelType = v; }
    const catalogue::EntryList& screenAspectXML() const { return _screenAspectXML; }
    void setScreenAspectXML(const catalogue::EntryList& v) { _screenAspectXML = v; }
    const catalogue::EntryList& imageAspectXML() const { return _imageAspectXML; }
    void setImageAspectXML(const catalogue::EntryList& v) { _imageAspectXML = v; }
    const catalogue::EntryList& availableLensList() const { return _availableLensList; }
    // Also: a list with a first entry shows Next and selects that lens (selectedLensID = its id,
    // selectedLensIndex = 0); an empty list hides Next and leaves the selection as it was.
    void setAvailableLensList(const catalogue::EntryList& v);
    bool shiftFlag() const { return _shiftFlag; }
    void setShiftFlag(bool v) { _shiftFlag = v; }
    bool enableShiftSim() const { return _enableShiftSim; }
    void setEnableShiftSim(bool v) { _enableShiftSim = v; }
    bool enableLensReplace() const { return _enableLensReplace; }
    void setEnableLensReplace(bool v) { _enableLensReplace = v; }
    bool keystone() const { return _keystone; }
    void setKeystone(bool v) { _keystone = v; }
    const std::string& projectorValiationFlag() const { return _projectorValiationFlag; }
    void setProjectorValiationFlag(const std::string& v) { _projectorValiationFlag = v; }
    const std::string& spiderFlag() const { return _spiderFlag; }
    void setSpiderFlag(const std::string& v) { _spiderFlag = v; }
    const std::string& whd() const { return _whd; }
    void setWhd(const std::string& v) { _whd = v; }
    // The model's drawings as read: the bytes of their files and their pictures' sizes. The one
    // screen that shows them decodes each once (Drawing::image) and holds the pixels while it is up.
    const Drawing& topImageData() const { return _topImageData; }
    void setTopImageData(const Drawing& v) { _topImageData = v; }
    const Drawing& frontImageData() const { return _frontImageData; }
    void setFrontImageData(const Drawing& v) { _frontImageData = v; }

    // --- flow and owned objects ---
    const std::string& currentProcess() const { return _currentProcess; }
    void setCurrentProcess(const std::string& v) { _currentProcess = v; }
    bool NextFlag() const { return _NextFlag; }
    void setNextFlag(bool v) { _NextFlag = v; }
    // The shared Next control: whether it is shown. Screens show and hide it only through these.
    bool isNextShown() const { return m_nextShown; }
    void showNext();
    void hideNext();
    sim::CScreen& screen() { return m_screen; }
    const sim::CScreen& screen() const { return m_screen; }
    sim::CProjector& projector() { return m_projector; }
    const sim::CProjector& projector() const { return m_projector; }
    const InputTextFormat& inputTextFormat() const { return m_inputTextFormat; }

    // --- the user's changes on the result screens, each applied in one place ---
    // The distance typed on "Projection Distance": stored, then the model rebuilt.
    void changeDistance(double value);
    // The position typed on a fixed-position panel: stored in fixedDistance, then the model rebuilt
    // and the available lens list derived from it.
    void changeFixedPosition(double value);
    // A unit chosen with the unit selector: on "Projection Distance" it is selectedUnit (which also
    // sets fixedUnit and unitString), on a panel fixedUnit; then the model is rebuilt as after a
    // change of the value typed there.
    void changeUnit(const std::string& code);
    // The lens chosen on the result screen: selectedLensID, and selectedLensName when the lens is in
    // the available lens list (otherwise the name stays).
    void chooseLens(int id);
    // The lens at this row of the result screen's picker, a row of availableLensList: the row kept
    // in selectedLensIndex, then the lens chosen as chooseLens does. A row outside the list does
    // nothing.
    void chooseAvailableLens(int index);
    // The entry of availableLensList with this id, or null.
    const catalogue::Entry* findAvailableLens(int id) const;
    // The position a fixed-position panel works with and the model holds: fixedDistance, except on
    // the vertical panel of a model whose shift is measured from the image centre, which starts at
    // the first lens's largest vertical shift until the user types.
    double fixedPosition() const { return m_fixedPosition; }

    // --- the basic data choices of "Input Basic Data 1" and "2" ---
    // Entering "Input Basic Data 1" picks the model at selectedModelIndex, and entering "Input Basic
    // Data 2" the image aspect at selectedImageAspectIndex, as the person's pick of that row would;
    // the screens then only show what these left.
    //
    // The model at this position of installationModels(), picked in the model picker: its id and
    // index stored, the screen size held within the model's limits and recomputed, the model set up
    // (initProjector), the screen aspect preselected and picked, and the image aspect index set to
    // the model's default image aspect (short-throw cabinets: to their one aspect).
    void chooseModel(int index);
    // The screen aspect at this position of screenAspectXML: id and aspect text stored (which also
    // sets the fit), the size held within the aspect's limits on a short-throw cabinet, the image
    // aspect of a short-throw cabinet made the screen's own, the screen set up and the sizes
    // recomputed.
    void chooseScreenAspect(int index);
    // The image aspect at this position of imageAspectXML: stored (a short-throw cabinet keeps the
    // screen's own aspect), the fit reset ("1" for an image of the screen's aspect, else "2") and the
    // screen set up.
    void chooseImageAspect(int index);
    // The screen size the slider sets, in whole inches: stored and the sizes recomputed.
    void chooseScreenSize(double size);
    // How the size reads on the first basic data screen: its unit ("I", "M", "F"; the sizes are
    // recomputed) and its dimension ("D", "W", "H"; only stored).
    void chooseScreenSizeUnit(const std::string& code);
    void chooseScreenSizeDirection(const std::string& code);
    // Whether the person can choose this fit: "2" and "3" for an image of another aspect than the
    // screen's ("1" comes only with an equal aspect, from the image aspect pick).
    bool offersFit(const std::string& code) const;
    // The fit chosen on "Input Basic Data 2": stored when offered.
    void chooseFit(const std::string& code);
    // The dimension window's diagonal, width and height texts: the sizes recomputed from the size and
    // the fit first, as opening the window does.
    std::array<::projector::readout::DimensionRowTexts, 3> screenDimensions();
    // The slider's limits for the model (and, on a short-throw cabinet, the screen aspect) picked on
    // this visit of "Input Basic Data 1", and the size as last held within them before the whole
    // inches were taken; empty while no model has been picked on this visit.
    struct ScreenSizeRange {
        double min = 0;
        double max = 0;
        double held = 0;
    };
    const std::optional<ScreenSizeRange>& screenSizeRange() const { return m_screenSizeRange; }

    // --- read-out ---
    // The figures and texts of the lenses as the model was last built, in the unit of the results
    // (selectedUnit, unitString), for the projection distance screen, the result screen and the list.
    ::projector::readout::LensReadout readout() const;
    // The same in the unit of the fixed-position panels (fixedUnit).
    ::projector::readout::LensReadout positionReadout() const;

    // --- screen geometry ---
    // Splits the three aspect texts at ":" and hands them to the screen (SetScreen and SetImage with
    // screenID, SetPanel).
    void initScreen();
    // Calc on the screen with screenSize, "I", "D" and selectedType.
    void screenSizeCalculate();

    // --- catalogue operations ---
    // Resets the series-dependent choices, then reads the catalogue; when it has been read (a queued
    // completion), builds the model lists and shows "Input Basic Data 1". A missing or malformed
    // catalogue leaves the lists and the screen as they were.
    void goToInputBasicData();
    // Sets up the model at selectedModelIndex of the installation's list in the projector, the
    // aspect lists, the flags, and starts loading the two drawings. A model without shift range
    // simulation offers all its lenses (Next hidden when it has none); one with it shows Next.
    void initProjector();
    catalogue::EntryList getAspectXML(const std::string& kind, int projectorId = 0) const;
    catalogue::EntryList getAspectXML4List(const std::string& kind, const std::string& idList = "") const;
    void rebuildImageAspect(const std::string& idList = "");
    std::string getAspectRatio(const catalogue::EntryList& list, int id) const;

    // --- navigation ---
    // Start on the start view: "Select How To Use".
    void start();
    // Drops every choice of the plan, its name and notes, the model set up and its drawings, so the
    // state is that of a fresh start (the catalogue read stays cached). Only while nothing is busy;
    // the shell shows the start view after it.
    void newPlan();
    // The Next table; ignored while NextFlag is false or Next is hidden.
    void next();
    // The Back table.
    void back();
    // Stores the process name in currentProcess, does what entering it does to the state, then asks
    // the shell to show that screen.
    void navigateTo(const std::string& process);

    // Why the last catalogue read failed (which file, the reader's message and line); empty after a
    // read that succeeded.
    const QString& catalogueProblem() const { return m_catalogueProblem; }

    // True while a catalogue read or a drawing load is still to complete (for the driver's waits).
    bool isBusy() const;

  signals:
    // A fresh screen for this process must be shown; currentProcess already holds the name.
    void processShown(const QString& process);
    // The shared Next control was shown or hidden.
    void nextShownChanged(bool shown);
    // A drawing arrived in topImageData or frontImageData.
    void drawingsChanged();
    // A catalogue read finished; ok is false when the file was missing or not well-formed.
    void catalogueRead(bool ok);

  private:
    ::projector::readout::LensReadout readoutIn(const std::string& unit) const;
    // The model pick; the first pick of a visit keeps a screen aspect index that still fits the
    // model's list (Back from "Input Basic Data 2" shows the aspect chosen there).
    void pickModel(int index, bool firstOfVisit);
    // Holds the screen size within the slider's limits as the slider does (the upper limit first,
    // then the lower, whole inches stored) and recomputes the sizes.
    void holdScreenSize();
    // A short-throw cabinet projects in the screen's own aspect only.
    bool takesScreenAspectOnly() const;
    // Its image aspects are then the chosen screen aspect's entry alone, the first row chosen, and,
    // with takeAspectText, the image aspect the screen's own.
    void showImageInScreenAspect(bool takeAspectText);
    // Next on "Select How To Use": shown, and NextFlag set, once an installation is chosen.
    void decideNextForInstallation();
    // What entering a process does to the state before its screen is built: "Select How To Use"
    // decides Next, "Input Basic Data 1" hides it for a series without a model for the
    // installation, "Projection Distance"
    // rebuilds the model with the distance, "Shift Range Simulation" sets fixedDirection anew (which
    // re-seeds fixedDistance), a fixed-position panel takes its starting position, rebuilds the model
    // and derives the available lens list, and the result screen chooses the lens selected.
    void enterProcess(std::string_view process);
    // The one recompute path: hands the inputs of the screen shown to the projector (the
    // installation distance, or the panel's fixed position), rebuilds it, and on a panel derives the
    // available lens list from the model.
    void rebuildModel();
    // The queued completion of goToInputBasicData.
    void completeCatalogueRead();
    // Queues the two drawing loads of the model just set up, the top one first.
    void loadDrawings(const std::string& topFile, const std::string& frontFile);

    QString m_dataRoot;
    QString m_catalogueProblem;
    catalogue::DocumentCache m_catalogue;

    std::string _howToUse;
    std::string _selectedModelSeries;
    int _selectedModelIndex = 0;
    int _projectorID = 0;
    int _screenID = 0;
    std::string _screenAspect;
    std::string _imageAspect;
    std::string _panelAspect;
    int _selectedScreenAspectIndex = 0;
    int _selectedImageAspectIndex = 0;
    double _screenSize = 200;
    std::string _selectedDirection = ::projector::readout::sizeDirection::diagonal;
    std::string _selectedType = "1";
    std::string _selectedScreenSizeUnit = "I";
    double _distance = 1;
    std::string _selectedUnit = "M";
    std::string _unitString = " m";
    std::string _fixedDirection{processName::FixedVertical};
    double _fixedDistance = std::numeric_limits<double>::quiet_NaN();
    std::string _fixedUnit = "M";
    int _selectedLensID = 0;
    int _selectedLensIndex = 0;
    std::string _selectedLensName;
    std::string m_planName;
    std::string m_planNotes;

    std::shared_ptr<const catalogue::Document> _projectorXML;
    catalogue::EntryList _floorProjectorXML;
    catalogue::EntryList _ceilingProjectorXML;
    catalogue::EntryList _aspectXML;
    catalogue::Entry _selectedModelXML;
    catalogue::EntryList _selectedModelLensList;
    std::string _selectModelType;
    catalogue::EntryList _screenAspectXML;
    catalogue::EntryList _imageAspectXML;
    catalogue::EntryList _availableLensList;
    bool _shiftFlag = false;
    bool _enableShiftSim = false;
    bool _enableLensReplace = false;
    bool _keystone = false;
    std::string _projectorValiationFlag;
    std::string _spiderFlag;
    std::string _whd;
    Drawing _topImageData;
    Drawing _frontImageData;

    std::string _currentProcess{processName::SelectHowToUse};
    bool _NextFlag = false;
    bool m_nextShown = false;
    InputTextFormat m_inputTextFormat;
    double m_fixedPosition = std::numeric_limits<double>::quiet_NaN();
    std::optional<ScreenSizeRange> m_screenSizeRange;

    sim::CScreen m_screen;
    sim::CProjector m_projector;

    // Load bookkeeping: each model set-up bumps the generation; a drawing completing for an older
    // generation is dropped.
    std::uint64_t m_drawingGeneration = 0;
    int m_pendingLoads = 0;
};

}  // namespace projector
