#pragma once
// The trim-correction part of a tank screen, the same for the ballast and
// the oil tank: the method choice, the volume-by-trim panel ("Correction to
// volume") and the sounding-correction panel ("Correction to sounding", with
// the unit, the corrected sounding and the volume table), each table with
// its "Auto data" file block (template download, upload, apply).
//
// The widgets show the tank controller's state and write the user's edits
// into it; every figure comes from the controller's calculation and every
// file action is the controller's. A screen places one TankCorrectionPanels
// (or the three pieces on their own) in its form:
//
//   auto *panels = new TankCorrectionPanels(controller, TankPanelLabels::ballast());
//
// Accessible names: a grid cell names its row and column ("Trim 1",
// "Sounding 2", "Sounding 2, trim 1"; the visible label, "vol", is its
// description), the volume table's cells "Volume table, sounding 1",
// "Volume table, volume 1", result boxes the value they show. Tab goes
// through each grid row by row.
#include "modules/tanks/tank_controller.h"

#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orrin {

class AppInputField;
class ColoredButton;
class ResultBox;

// The texts of the cells, which differ between the ballast and the oil screen.
struct TankPanelLabels {
    QString trim;                 // "Trim" / "Trim, m"
    QString sounding;             // "Sounding" / "Sound, m"
    QString volumeTrimValue;      // "vol" / "vol, m³"
    QString correctionValue;      // "m, cm" / "mtr, m"
    QString tableSounding;        // "Sounding" / "Sound, m"
    QString tableVolume;          // "Volume" / "Volume, m³"
    bool hintsAsLabels = true;    // the ballast cells show their label as hint too
    bool gapAboveVolumeTable = false;  // oil: 8 more above the volume table

    static TankPanelLabels ballast();
    static TankPanelLabels oil();
};

// The on/off switch of "Auto data": a check box drawn as a switch, so it
// keeps the check box's role and state for screen readers.
class TankSwitch : public QCheckBox {
    Q_OBJECT
public:
    explicit TankSwitch(const QString &accessibleName, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

// The method drop-down, labelled "Make a choice": it shows `selectInterp`
// (nothing while empty) and sets it when an item is chosen.
class TankCorrectionMethodDropdown : public QWidget {
    Q_OBJECT
public:
    explicit TankCorrectionMethodDropdown(TankControllerBase *controller, QWidget *parent = nullptr);
    QComboBox *comboBox() const { return combo_; }

private:
    void refresh();
    TankControllerBase *controller_;
    QLabel *caption_;
    QComboBox *combo_;
};

// The file block of one table kind: the shaded download box, the upload row
// with the file-loaded mark, and the apply button while a file is picked.
class TankFileBlock : public QWidget {
    Q_OBJECT
public:
    TankFileBlock(TankControllerBase *controller, TankTableKind kind, const QString &description,
                  const QString &linkText, QWidget *parent = nullptr);
    QPushButton *downloadLink() const { return download_; }
    QPushButton *uploadLink() const { return upload_; }
    QLabel *loadedMark() const { return loaded_; }
    ColoredButton *applyButton() const { return apply_; }

private:
    void follow();
    TankControllerBase *controller_;
    TankTableKind kind_;
    QPushButton *download_;
    QPushButton *upload_;
    QLabel *loaded_;
    QWidget *applyPlace_;
    ColoredButton *apply_;
};

// Shared by the two panels: the input cells and the shown cells, following
// the controller.
class TankPanelBase : public QWidget {
    Q_OBJECT
public:
    TankPanelBase(TankControllerBase *controller, const TankPanelLabels &labels, QWidget *parent);
    TankControllerBase *controller() const { return controller_; }
    // The input cell over the controller's field `name` ("interpOne5"), or nullptr.
    AppInputField *cellField(const QString &name) const;
    // The editors of the input cells in their Tab order.
    QList<QWidget *> cellEditors() const;
    TankSwitch *autoDataSwitch() const { return switch_; }

protected:
    AppInputField *cellInput(const char *name, const QString &label, const QString &accessibleName);
    ResultBox *shownCell(const QString &accessibleName, std::function<std::optional<double>()> value,
                         bool interpolated);
    // The four-row grid over cells `<prefix>1` ... `<prefix>15`.
    QWidget *trimGrid(const char *prefix, const QString &valueLabel, const QString &resultName,
                      std::function<std::optional<double>()> result);
    QWidget *autoDataRow(ObservableBool &flag);
    static QWidget *divider();
    static QWidget *titleBand(const QString &text);
    void chainTabOrder();

    TankControllerBase *controller_;
    TankPanelLabels labels_;
    TankSwitch *switch_ = nullptr;

private:
    void refreshShown();
    struct Shown {
        QPointer<ResultBox> box;
        std::function<std::optional<double>()> value;
    };
    QList<Shown> shown_;
    QList<AppInputField *> cells_;
};

// "Correction to volume": the switch, the "Volume_Trim" file block while it
// is on, the volume-by-trim grid.
class TankVolumeTrimPanel : public TankPanelBase {
    Q_OBJECT
public:
    TankVolumeTrimPanel(TankControllerBase *controller, const TankPanelLabels &labels, QWidget *parent = nullptr);
    TankFileBlock *fileBlock() const { return block_; }

private:
    TankFileBlock *block_;
};

// "Correction to sounding": the switch, the unit radios, the "Sounding"
// file block and grid, the corrected sounding, the "Volume" file block and
// the volume table.
class TankSoundingCorrectionPanel : public TankPanelBase {
    Q_OBJECT
public:
    TankSoundingCorrectionPanel(TankControllerBase *controller, const TankPanelLabels &labels,
                                QWidget *parent = nullptr);
    TankFileBlock *soundingFileBlock() const { return soundingBlock_; }
    TankFileBlock *volumeFileBlock() const { return volumeBlock_; }
    QRadioButton *metresRadio() const { return metres_; }
    QRadioButton *centimetresRadio() const { return centimetres_; }

private:
    void followUnit();
    TankFileBlock *soundingBlock_;
    TankFileBlock *volumeBlock_;
    QButtonGroup *units_;
    QRadioButton *metres_;
    QRadioButton *centimetres_;
};

// The three pieces one under the other; a panel shows only while its
// method is chosen, and takes no room otherwise.
class TankCorrectionPanels : public QWidget {
    Q_OBJECT
public:
    TankCorrectionPanels(TankControllerBase *controller, const TankPanelLabels &labels, QWidget *parent = nullptr);
    TankCorrectionMethodDropdown *methodDropdown() const { return dropdown_; }
    TankVolumeTrimPanel *volumeTrimPanel() const { return volumeTrim_; }
    TankSoundingCorrectionPanel *soundingCorrectionPanel() const { return soundingCorrection_; }

private:
    void follow();
    TankControllerBase *controller_;
    TankCorrectionMethodDropdown *dropdown_;
    TankVolumeTrimPanel *volumeTrim_;
    TankSoundingCorrectionPanel *soundingCorrection_;
};

}  // namespace orrin
