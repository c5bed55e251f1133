/*
 * Keeps the state of one plan and drives it from screen to screen. next() and back() look up the
 * neighbouring process, and navigateTo() stores it, lets enterProcess() prepare the state and then
 * announces it. Choosing a series queues a catalogue read that fills the model and aspect lists;
 * picking a model copies its entry into the fields and sets up m_projector, while the aspect and
 * size choices shape m_screen. next() hands m_screen to m_projector on leaving the second basic
 * data screen, and rebuildModel() then builds the projection for a distance or a fixed position.
 * Catalogue and drawing reads run as queued calls on this object's thread, counted in
 * m_pendingLoads.
 */
#include "Main.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "DrawingLoader.h"
#include "Navigation.h"
#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/ModelEntry.h"
#include "projector/catalogue/Selection.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"
#include "projector/sim/VariantCode.h"

namespace projector {

Main::Main(QString dataRoot, QObject* parent) : QObject(parent), m_dataRoot(std::move(dataRoot)) {}

Main::~Main() = default;

// --- setters with side effects ---

void Main::setScreenAspect(const std::string& v) {
    _screenAspect = v;
    // Compares the aspect texts with the image aspect stored at this moment: equal texts give fit
    // "1", different ones "2". A later image aspect choice therefore has to compare again, as
    // chooseImageAspect() does.
    _selectedType = _screenAspect == _imageAspect ? "1" : "2";
}

// The unit of the fixed-position panels follows the results' unit, but not the other way round:
// changeUnit() sets the fixed unit alone on the other screens. A code without a unit text keeps
// the previous _unitString.
void Main::setSelectedUnit(const std::string& v) {
    _selectedUnit = v;
    _fixedUnit = v;
    if (std::string text = unitTextOf(v); !text.empty()) {
        _unitString = std::move(text);
    }
}

std::string Main::unitTextOf(const std::string& code) {
    return std::string(sim::unitTextOf(code));
}

void Main::setFixedDirection(const std::string& v) {
    _fixedDirection = v;
    // A model without lenses has nothing to seed from: the fixed position stays as it was.
    if (_selectedModelLensList.empty()) {
        return;
    }
    const int firstLensId = _selectedModelLensList.front().id();
    // The starting position is taken from the first lens, in the panels' unit. A direction that
    // names no axis compares unequal to Vertical and so takes the horizontal position.
    _fixedDistance = fixedAxisOf(v) == ::projector::readout::FixedAxis::Vertical
                         ? m_projector.getInitialVerticalPosition(firstLensId, _fixedUnit)
                         : m_projector.getInitialHorizontalPosition(firstLensId, _fixedUnit);
}

// Each new list moves the choice back to its first lens, whatever was chosen before. An empty list
// leaves the selected ID and index alone and only hides Next. The lens name is not set here;
// chooseLens() does that.
void Main::setAvailableLensList(const catalogue::EntryList& v) {
    _availableLensList = v;
    if (_availableLensList.empty()) {
        hideNext();
        return;
    }
    showNext();
    _selectedLensID = _availableLensList.front().id();
    _selectedLensIndex = 0;
}

// The signal goes out only on a real change, so callers may call this and hideNext() as often as
// they like.
void Main::showNext() {
    if (!m_nextShown) {
        m_nextShown = true;
        emit nextShownChanged(true);
    }
}

void Main::hideNext() {
    if (m_nextShown) {
        m_nextShown = false;
        emit nextShownChanged(false);
    }
}

// --- read-out ---

::projector::readout::LensReadout Main::readout() const {
    return readoutIn(_selectedUnit);
}

::projector::readout::LensReadout Main::positionReadout() const {
    return readoutIn(_fixedUnit);
}

::projector::readout::LensReadout Main::readoutIn(const std::string& unit) const {
    ::projector::readout::ReadoutChoices c;
    c.ceiling = isCeiling();
    c.unit = unit;
    // The panels may show another unit than the results (their own selector).
    c.unitText = unit == _selectedUnit ? _unitString : unitTextOf(unit);
    c.variant = _projectorValiationFlag;
    c.modelShift = _shiftFlag;
    c.shiftSimulation = _enableShiftSim;
    c.fixedAxis = fixedAxisOf(_fixedDirection).value_or(::projector::readout::FixedAxis::Horizontal);
    c.whd = _whd;
    return ::projector::readout::LensReadout(m_projector, m_screen, std::move(c));
}

// --- screen geometry ---

void Main::initScreen() {
    const auto [screenWidth, screenHeight] = catalogue::aspectNumbers(_screenAspect);
    m_screen.SetScreen(_screenID, screenWidth, screenHeight);
    const auto [imageWidth, imageHeight] = catalogue::aspectNumbers(_imageAspect);
    // The image is filed under the screen's ID as well; the ID of the chosen image aspect entry is
    // not used here.
    m_screen.SetImage(_screenID, imageWidth, imageHeight);
    const auto [panelWidth, panelHeight] = catalogue::aspectNumbers(_panelAspect);
    m_screen.SetPanel(panelWidth, panelHeight);
}

void Main::screenSizeCalculate() {
    // The size is always a diagonal in whole inches; the read-out unit and direction only change
    // how the basic data screen shows it.
    m_screen.Calc(_screenSize, "I", ::projector::readout::sizeDirection::diagonal, _selectedType);
}

// --- catalogue operations ---

namespace {
// The series made for floor installation only.
constexpr std::string_view floorOnlySeries = "ZRN-90 Series";
}  // namespace

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<const char*>& Main::seriesNames() {
    static const std::vector<const char*> names{
        "ZRN-10 Series", "ZRN-20 Series", "ZRN-30 Series", "ZRN-40 Series",   "ZRN-50 Series",
        "ZRN-60 Series", "ZRN-70 Series", "ZRN-80 Series", "Video Projector", "ZRN-90 Series"};
    return names;
}

bool Main::offersSeries(std::string_view series) const {
    const auto& names = seriesNames();
    const bool named =
        std::any_of(names.begin(), names.end(), [series](const char* n) { return series == n; });
    // The name must match an entry of the list exactly. "ZRN-90 Series", for example, is offered
    // for a floor installation and refused once isCeiling() holds.
    return named && !(series == floorOnlySeries && isCeiling());
}

void Main::chooseSeries(const std::string& series) {
    if (!offersSeries(series)) {
        return;
    }
    // Stored before the read is queued, because completeCatalogueRead() filters the models by this
    // series.
    setSelectedModelSeries(series);
    goToInputBasicData();
}

// Puts the basic data back to its defaults and queues the catalogue read. _screenID is left out of
// the reset, so that pickModel() can preselect the aspect chosen earlier even after a change of
// series.
void Main::goToInputBasicData() {
    setSelectedModelIndex(0);
    setScreenAspect("");
    setImageAspect("");
    setPanelAspect("");
    setSelectedScreenAspectIndex(0);
    setSelectedImageAspectIndex(0);
    setScreenSize(200);
    setSelectedDirection(::projector::readout::sizeDirection::diagonal);
    setSelectedScreenSizeUnit("I");

    // The read completes later on this thread, so the series screen stays up until it has.
    ++m_pendingLoads;
    // With this object as the context, Qt drops the queued call if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { completeCatalogueRead(); }, Qt::QueuedConnection);
}

void Main::completeCatalogueRead() {
    // Taken off before anything can fail, so the early return below does not leave isBusy() true,
    // and listeners to catalogueRead already find this read finished.
    --m_pendingLoads;
    const auto path = QDir(m_dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    const std::string file = QFile::encodeName(path).toStdString();
    const catalogue::LoadResult result = m_catalogue.read(file);
    if (!result.ok()) {
        // Said on the series screen and on standard error: staying silent leaves the person
        // pressing series buttons that seem to do nothing.
        m_catalogueProblem = QStringLiteral("The catalogue %1 cannot be read: %2")
                                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.message));
        // A line of 0 or less means the position is not known and is left out of the message.
        if (result.line > 0) {
            m_catalogueProblem += QStringLiteral(" (line %1)").arg(result.line);
        }
        std::fprintf(stderr, "projector-planner: %s\n", m_catalogueProblem.toUtf8().constData());
        emit catalogueRead(false);
        return;
    }
    m_catalogueProblem.clear();
    setProjectorXML(result.document);
    const auto projectors = _projectorXML->projectors();
    setFloorProjectorXML(catalogue::floorModels(projectors, _selectedModelSeries));
    setCeilingProjectorXML(catalogue::ceilingModels(projectors, _selectedModelSeries));
    setAspectXML(_projectorXML->screens());
    // Must come after the lists are filled: entering this screen picks a model from them at once.
    // catalogueRead(true) therefore follows the processShown of the new screen.
    navigateTo(std::string(processName::InputBasicData1));
    emit catalogueRead(true);
}

// Copies the selected model's entry into the fields and m_projector. _projectorID must already
// belong to that model, since the aspect lookups and the projector set-up use it; pickModel() sets
// it just before.
void Main::initProjector() {
    const auto& models = installationModels();
    if (_selectedModelIndex < 0 || static_cast<std::size_t>(_selectedModelIndex) >= models.size()) {
        return;
    }
    setSelectedModelXML(models[static_cast<std::size_t>(_selectedModelIndex)]);
    const catalogue::Entry model = _selectedModelXML;

    const auto screenIds = model.attribute("screen_id");
    // A list of IDs on the model wins; without one, the aspects are looked up by the projector's
    // ID. The image aspects below follow the same rule.
    setScreenAspectXML(screenIds.empty() ? getAspectXML("screen", _projectorID)
                                         : getAspectXML4List("screen", screenIds));
    const auto imageIds = model.attribute("image_screen_id");
    setImageAspectXML(imageIds.empty() ? getAspectXML("image", _projectorID)
                                       : getAspectXML4List("image", imageIds));
    // The image aspect starts as the model's default screen aspect, so it is looked up in the
    // screen list, which has to be filled first.
    setImageAspect(
        getAspectRatio(_screenAspectXML, catalogue::toInteger(model.attribute("default_screen_id"))));
    setPanelAspect(model.text("panel_aspect/aspect"));

    // A missing flag attribute reads as false: the model is still offered, and the catalogue
    // checker reports the entry.
    setEnableShiftSim(catalogue::flagAnyCase(model.attribute("enable_shift_range_sim")));
    setShiftFlag(catalogue::flagAnyCase(model.attribute("enable_lens_shift")));
    setEnableLensReplace(catalogue::flagAnyCase(model.attribute("enable_lens_replace")));
    setKeystone(catalogue::flagAnyCase(model.attribute("with_keystone")));
    setSpiderFlag(model.attribute("valiation_flag"));
    setProjectorValiationFlag(model.attribute("valiation_flag"));

    // Has to precede the end of this method, where m_projector is asked for the model's shift
    // simulation and its drawing files.
    catalogue::setUpProjector(m_projector, model, _projectorID);

    setSelectedModelLensList(model.children("lens_info/lens"));
    setSelectModelType(model.attribute("model_type"));
    if (!_enableShiftSim) {
        // Without shift simulation no position filters the lenses, so the whole list is available
        // and its first lens becomes the chosen one.
        setAvailableLensList(_selectedModelLensList);
    } else if (_selectedModelLensList.empty()) {
        // Nothing can be simulated or shown without a lens; the basic data screen says so.
        hideNext();
    } else {
        // The fixed-position screens choose the lenses later; until then nothing stands in the way.
        // Without this, a model without lenses picked before would leave Next hidden for this one.
        showNext();
    }

    // The last lens entry decides the outer dimensions, even when it has none.
    for (const auto& lens : _selectedModelLensList) {
        setWhd(lens.text("projector_information/whd"));
    }

    // The catalogue's flag decided the lens list above; from here on the projector's own answer
    // holds, and next() and back() choose their route by it.
    setEnableShiftSim(m_projector.checkEnableLensShiftRangeSimModel());
    loadDrawings(m_projector.getTopImageFile(), m_projector.getFrontImageFile());
}

catalogue::EntryList Main::getAspectXML(const std::string& kind, int projectorId) const {
    return catalogue::getAspectXML(_aspectXML, kind, projectorId);
}

catalogue::EntryList Main::getAspectXML4List(const std::string& kind, const std::string& idList) const {
    return catalogue::getAspectXML4List(_aspectXML, kind, idList);
}

void Main::rebuildImageAspect(const std::string& idList) {
    setImageAspectXML(getAspectXML4List("image", idList));
}

std::string Main::getAspectRatio(const catalogue::EntryList& list, int id) const {
    return catalogue::getAspectRatio(list, id);
}

// --- drawings ---

void Main::loadDrawings(const std::string& topFile, const std::string& frontFile) {
    // Each call takes a new number, and queued reads with an older one give up. If model A is
    // picked as generation 1 and model B as 2 before the event loop runs, both reads for A find 2
    // and return without touching the disk.
    const auto generation = ++m_drawingGeneration;
    for (const auto& [kind, file] :
         {std::pair{DrawingKind::Top, topFile}, std::pair{DrawingKind::Front, frontFile}}) {
        // One count for each drawing, so a call adds two.
        ++m_pendingLoads;
        // The kind and file name are copied into the lambda, because the pairs of the loop are
        // gone by the time it runs.
        QMetaObject::invokeMethod(
            this,
            [this, generation, kind = kind, file = file] {
                // Comes before the early returns, so that an outdated or failed read is counted
                // off as well.
                --m_pendingLoads;
                // A later model set-up has started: this drawing belongs to a model no longer shown.
                if (generation != m_drawingGeneration) {
                    return;
                }
                const Drawing drawing = readDrawingFile(m_dataRoot, kind, file);
                // The read has already tried the stock drawing, so null means both failed. The
                // stored picture is then left as it is and no signal is sent.
                if (drawing.isNull()) {
                    return;
                }
                if (kind == DrawingKind::Top) {
                    setTopImageData(drawing);
                } else {
                    setFrontImageData(drawing);
                }
                emit drawingsChanged();
            },
            Qt::QueuedConnection);
    }
}

// --- the basic data choices ---

bool Main::takesScreenAspectOnly() const {
    // For these models the image takes the screen's aspect, and the size limits depend on that
    // aspect. The answer rests on the variant flag that initProjector() stores, so it is about the
    // new model only after that call.
    return sim::variant::isShortThrow(_projectorValiationFlag);
}

void Main::showImageInScreenAspect(bool takeAspectText) {
    // Narrows the image list to the entries that go by the screen's own ID, which makes index 0
    // the matching one.
    rebuildImageAspect(std::to_string(_screenID));
    setSelectedImageAspectIndex(0);
    if (takeAspectText) {
        setImageAspect(_screenAspect);
    }
}

// Brings the size into the model's range and recalculates the screen. The range must be set, as it
// is dereferenced unchecked. With a range of 40 to 300, a size of 350 becomes 300 and 200 stays.
void Main::holdScreenSize() {
    auto& range = *m_screenSizeRange;
    range.held = std::max(range.min, std::min(_screenSize, range.max));
    // The size is cut to whole inches while held keeps the fraction: with a minimum of 40.5, a
    // size of 30 gives a held value of 40.5 and a size of 40.
    setScreenSize(std::trunc(range.held));
    screenSizeCalculate();
}

// A model picked by hand goes to the preselected screen aspect; only the pick made on entering the
// screen may keep the earlier index.
void Main::chooseModel(int index) {
    pickModel(index, false);
}

void Main::pickModel(int index, bool firstOfVisit) {
    const auto& models = installationModels();
    if (index < 0 || static_cast<std::size_t>(index) >= models.size()) {
        return;
    }
    const catalogue::Entry model = models[static_cast<std::size_t>(index)];
    setProjectorID(model.id());
    setSelectedModelIndex(index);
    // The size is held to the catalogue's range first. chooseScreenAspect() holds it again later,
    // after replacing the limits for models that take the screen aspect only.
    m_screenSizeRange = ScreenSizeRange{catalogue::toNumber(model.attribute("screen_from")),
                                        catalogue::toNumber(model.attribute("screen_to")), 0};
    holdScreenSize();

    initProjector();

    // The model's default aspect holds only until the person has chosen one in this run; an aspect
    // the model does not offer falls back to its first.
    const int preselect =
        _screenID != 0 ? _screenID : catalogue::toInteger(model.attribute("default_screen_id"));
    // An aspect that is not found gives a negative position, which is raised to 0, the first
    // entry.
    const int preselected = std::max(0, catalogue::positionOfId(_screenAspectXML, preselect));
    const int kept = _selectedScreenAspectIndex;
    // On entering the screen, a kept index other than 0 that still fits the list survives. With
    // four aspects, a kept 2 stays, while 0 counts as no choice and 4 is out of range, so both
    // give way to the preselected one.
    if (!firstOfVisit || kept == 0 || kept >= static_cast<int>(_screenAspectXML.size())) {
        setSelectedScreenAspectIndex(preselected);
    }
    // With an empty aspect list even index 0 is out of range, and the pick is skipped.
    if (_selectedScreenAspectIndex >= 0 &&
        static_cast<std::size_t>(_selectedScreenAspectIndex) < _screenAspectXML.size()) {
        chooseScreenAspect(_selectedScreenAspectIndex);
    }

    if (takesScreenAspectOnly()) {
        showImageInScreenAspect(false);  // the aspect pick has taken the screen's aspect
    } else {
        // Only the index is set here. The aspect text and the fit follow when the second basic
        // data screen is entered and calls chooseImageAspect().
        setSelectedImageAspectIndex(std::max(
            0, catalogue::positionOfId(_imageAspectXML,
                                       catalogue::toInteger(model.attribute("default_image_screen_id")))));
    }
}

void Main::chooseScreenAspect(int index) {
    // The range exists only after a model pick on the current visit, so a choice made before that
    // does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= _screenAspectXML.size() || !m_screenSizeRange) {
        return;
    }
    const int id = _screenAspectXML[static_cast<std::size_t>(index)].id();
    setScreenID(id);
    const catalogue::Entry* aspect = catalogue::findById(_screenAspectXML, id);
    setScreenAspect(aspect != nullptr ? aspect->text("aspect") : std::string());  // also the fit code
    if (takesScreenAspectOnly()) {
        // The limits are asked for the aspect just stored, so this has to follow setScreenAspect()
        // and precede holdScreenSize().
        m_screenSizeRange->min =
            m_projector.getLimitScreenSize(_screenAspect, ::projector::readout::rangeEnd::min);
        m_screenSizeRange->max =
            m_projector.getLimitScreenSize(_screenAspect, ::projector::readout::rangeEnd::max);
    }
    holdScreenSize();
    setSelectedScreenAspectIndex(index);
    if (takesScreenAspectOnly()) {
        showImageInScreenAspect(true);
    }
    // Only now are both aspects settled. The size calculated in holdScreenSize() still rested on
    // the old geometry, hence the second calculation.
    initScreen();
    screenSizeCalculate();
}

void Main::chooseImageAspect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _imageAspectXML.size()) {
        return;
    }
    const catalogue::Entry* aspect =
        catalogue::findById(_imageAspectXML, _imageAspectXML[static_cast<std::size_t>(index)].id());
    // The ID comes from the very list that is searched, so an entry is found and needs no null
    // check.
    setImageAspect(aspect->text("aspect"));
    setSelectedImageAspectIndex(index);
    if (takesScreenAspectOnly()) {
        showImageInScreenAspect(true);
    }
    // Every image aspect choice resets the fit.
    setSelectedType(_screenAspect == _imageAspect ? "1" : "2");
    // Only the shapes are passed on here; the size is worked out again by screenDimensions() or on
    // leaving the screen with next().
    initScreen();
}

void Main::chooseScreenSize(double size) {
    setScreenSize(size);
    screenSizeCalculate();
}

void Main::chooseScreenSizeUnit(const std::string& code) {
    setSelectedScreenSizeUnit(code);
    screenSizeCalculate();
}

void Main::chooseScreenSizeDirection(const std::string& code) {
    setSelectedDirection(code);
}

bool Main::offersFit(const std::string& code) const {
    // Fits "2" and "3" are a choice only when the aspects differ. With equal aspects the fit is
    // "1", which the aspect setters assign themselves.
    return (code == "2" || code == "3") && _screenAspect != _imageAspect;
}

void Main::chooseFit(const std::string& code) {
    if (offersFit(code)) {
        // Only the code is stored; the next screenSizeCalculate() puts it into the geometry.
        setSelectedType(code);
    }
}

void Main::chooseFixedDirection(const std::string& direction) {
    // setFixedDirection() would store the direction even without lenses, so the check here keeps
    // the old one.
    if (!_selectedModelLensList.empty()) {
        setFixedDirection(direction);
    }
}

std::array<::projector::readout::DimensionRowTexts, 3> Main::screenDimensions() {
    // Recalculated first, because a new fit or image aspect has not reached the size yet.
    screenSizeCalculate();
    return readout().screenDimensionRows();
}

// --- navigation ---

void Main::navigateTo(const std::string& process) {
    // Stored first: the new screen's widgets read currentProcess while they are built.
    _currentProcess = process;
    // The set-up reads the stored process too: rebuildModel() branches on it. The signal comes
    // last, so listeners find the state ready for the new screen.
    enterProcess(process);
    emit processShown(QString::fromStdString(process));
}

void Main::decideNextForInstallation() {
    const bool chosen = _howToUse == installation::Ceiling || _howToUse == installation::Floor;
    if (chosen) {
        showNext();
    } else {
        hideNext();
    }
    // The flag and the visible button are separate conditions, and next() asks for both.
    setNextFlag(chosen);
}

void Main::chooseInstallation(std::string_view installation) {
    setHowToUse(std::string(installation));
    // An index counts within the models of one installation, so it must not carry over to the
    // other. A screen aspect index of 0 also lets the next model pick preselect.
    setSelectedModelIndex(0);
    setSelectedImageAspectIndex(0);
    setSelectedScreenAspectIndex(0);
    decideNextForInstallation();
}

void Main::enterProcess(std::string_view process) {
    if (process == processName::SelectHowToUse) {
        decideNextForInstallation();
    } else if (process == processName::InputBasicData1) {
        m_screenSizeRange.reset();
        const auto& models = installationModels();
        if (models.empty()) {
            // Nothing to go on with: the screen says so, and the person never walks into empty
            // screens.
            hideNext();
        } else if (_selectedModelIndex >= 0 &&
                   static_cast<std::size_t>(_selectedModelIndex) < models.size()) {
            // Passing true keeps the screen aspect chosen earlier when the person comes back to
            // this screen.
            pickModel(_selectedModelIndex, true);
        }
    } else if (process == processName::InputBasicData2) {
        if (_selectedImageAspectIndex >= 0 &&
            static_cast<std::size_t>(_selectedImageAspectIndex) < _imageAspectXML.size()) {
            // Picks the current image aspect again, which also resets the fit, so a fit chosen on
            // an earlier visit does not last.
            chooseImageAspect(_selectedImageAspectIndex);
        }
    } else if (process == processName::ProjectionDistance) {
        rebuildModel();
    } else if (process == processName::ShiftRangeSimulation) {
        // A model without lenses has no first lens to start the position from: nothing leads on.
        if (_selectedModelLensList.empty()) {
            hideNext();
        } else {
            // Setting the same direction again is not idle: it takes a fresh starting position
            // from the first lens.
            setFixedDirection(_fixedDirection);
        }
    } else if (isFixedPositionProcess(process)) {
        // The working position starts from the stored one. The case below replaces only this copy
        // and leaves _fixedDistance unchanged.
        m_fixedPosition = _fixedDistance;
        if (process == processName::FixedVertical &&
            sim::variant::measuresShiftFromImageCentre(_projectorValiationFlag) &&
            !_selectedModelLensList.empty()) {
            m_fixedPosition = m_projector.getVerticalLensShift(
                _selectedModelLensList.front().id(), _fixedUnit, ::projector::readout::rangeEnd::max);
        }
        rebuildModel();
    } else if (process == processName::SimulatinoResult) {
        // The filtered list sets only the lens ID and index, so the name is brought up to date
        // here.
        chooseLens(_selectedLensID);
    }
}

// Builds the projection for the current screen. Outside the fixed-position screens it starts from
// the distance in the results' unit; on them it starts from the fixed position in the panels' unit
// and also filters the lenses.
void Main::rebuildModel() {
    if (!isFixedPositionProcess(_currentProcess)) {
        if (isCeiling()) {
            m_projector.SetCellingCenterOfScreen(_distance, _selectedUnit);
        } else {
            m_projector.SetFloorBottomOfScreen(_distance, _selectedUnit);
        }
        m_projector.Build();
        return;
    }
    // Relies on fixedAxisOf() knowing every process that isFixedPositionProcess() accepts; a new
    // fixed-position screen has to be known to both.
    const ::projector::readout::FixedAxis axis = *fixedAxisOf(_currentProcess);
    if (axis == ::projector::readout::FixedAxis::Vertical) {
        m_projector.SetDistanceFromCeiling(m_fixedPosition, _fixedUnit);
    } else {
        m_projector.SetCenterPosition(m_fixedPosition, _fixedUnit);
    }
    // Has to precede the filter below, which asks the built projector whether each lens reaches
    // the position.
    m_projector.Build();
    const ::projector::readout::LensReadout readout = positionReadout();
    catalogue::EntryList available;
    for (const catalogue::Entry& lens : _selectedModelLensList) {
        if (readout.reachesPosition(lens.id(), axis, m_fixedPosition)) {
            available.push_back(lens);
        }
    }
    // If no lens reaches the position, the list is empty and Next disappears until another
    // position or unit brings one back.
    setAvailableLensList(available);
}

void Main::changeDistance(double value) {
    setDistance(value);
    rebuildModel();
}

void Main::changeFixedPosition(double value) {
    setFixedDistance(value);
    // Both values are needed: the rebuild works with m_fixedPosition, while _fixedDistance is what
    // the next entry to a fixed-position screen starts from.
    m_fixedPosition = value;
    rebuildModel();
}

// Changes the unit but not the number: a stored 5 is rebuilt as 5 of the new unit.
void Main::changeUnit(const std::string& code) {
    if (_currentProcess == processName::ProjectionDistance) {
        setSelectedUnit(code);  // also the fixed unit and the unit text
    } else {
        setFixedUnit(code);
    }
    if (_currentProcess == processName::ProjectionDistance || isFixedPositionProcess(_currentProcess)) {
        rebuildModel();
    }
}

const catalogue::Entry* Main::findAvailableLens(int id) const {
    return catalogue::findById(_availableLensList, id);
}

void Main::chooseLens(int id) {
    // The ID is stored even if no available lens has it; the name then stays that of the lens
    // before.
    setSelectedLensID(id);
    if (const catalogue::Entry* lens = findAvailableLens(id)) {
        setSelectedLensName(catalogue::shownName(*lens));
    }
}

void Main::chooseAvailableLens(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _availableLensList.size()) {
        return;
    }
    setSelectedLensIndex(index);
    chooseLens(_availableLensList[static_cast<std::size_t>(index)].id());
}

// Writes the fields directly, because some setters derive other values, such as the fit from the
// aspects, and would make the order matter here. m_pendingLoads is left alone, since each call
// still queued will take its own count off. No screen is shown by this; start() does that.
void Main::newPlan() {
    _howToUse.clear();
    _selectedModelSeries.clear();
    _selectedModelIndex = 0;
    _projectorID = 0;
    _screenID = 0;
    _screenAspect.clear();
    _imageAspect.clear();
    _panelAspect.clear();
    _selectedScreenAspectIndex = 0;
    _selectedImageAspectIndex = 0;
    _screenSize = 200;
    _selectedDirection = ::projector::readout::sizeDirection::diagonal;
    _selectedType = "1";
    _selectedScreenSizeUnit = "I";
    _distance = 1;
    _selectedUnit = "M";
    _unitString = " m";
    _fixedDirection = processName::FixedVertical;
    // Not-a-number stands for no position yet. Entering the shift range screen with a model that
    // has lenses fills it in.
    _fixedDistance = std::numeric_limits<double>::quiet_NaN();
    _fixedUnit = "M";
    _selectedLensID = 0;
    _selectedLensIndex = 0;
    _selectedLensName.clear();
    m_planName.clear();
    m_planNotes.clear();
    _projectorXML.reset();
    _floorProjectorXML.clear();
    _ceilingProjectorXML.clear();
    _aspectXML.clear();
    _selectedModelXML = {};
    _selectedModelLensList.clear();
    _selectModelType.clear();
    _screenAspectXML.clear();
    _imageAspectXML.clear();
    _availableLensList.clear();
    _shiftFlag = false;
    _enableShiftSim = false;
    _enableLensReplace = false;
    _keystone = false;
    _projectorValiationFlag.clear();
    _spiderFlag.clear();
    _whd.clear();
    // A drawing still on its way belongs to the plan dropped.
    ++m_drawingGeneration;
    _topImageData = {};
    _frontImageData = {};
    _currentProcess = processName::SelectHowToUse;
    _NextFlag = false;
    m_fixedPosition = std::numeric_limits<double>::quiet_NaN();
    m_screenSizeRange.reset();
    m_screen = sim::CScreen{};
    m_projector = sim::CProjector{};
    hideNext();
}

void Main::start() {
    navigateTo(std::string(processName::SelectHowToUse));
}

void Main::next() {
    if (!_NextFlag || !m_nextShown) {
        return;
    }
    const auto target = nextProcess(_currentProcess, {_enableShiftSim, _fixedDirection});
    if (!target) {
        return;
    }
    // The projector receives the screen only here, so this must happen before navigateTo(), whose
    // set-up may build with it. The size is calculated first to take in the fit chosen last.
    if (_currentProcess == processName::InputBasicData2) {
        screenSizeCalculate();
        m_projector.SetScreen(m_screen);
    }
    navigateTo(*target);
}

void Main::back() {
    // Takes the same two inputs as next(), so the way back depends on the shift simulation and the
    // fixed direction as they are now.
    const auto target = backProcess(_currentProcess, {_enableShiftSim, _fixedDirection});
    if (!target) {
        return;
    }
    // The screens Back returns to always lead on: a fixed-position panel or the choice screen of a
    // model without lenses may have hidden Next, and the screen before must not inherit that.
    if (isFixedPositionProcess(_currentProcess) || *target == processName::ProjectionDistance ||
        *target == processName::InputBasicData2) {
        showNext();
    }
    navigateTo(*target);
}

bool Main::isBusy() const {
    // True while a catalogue read or a drawing is still queued, including drawings that will be
    // dropped as outdated.
    return m_pendingLoads > 0;
}

}  // namespace projector
