/*
 * Formats a computed RoomPlan as text for the sheet and the window: result figures, warnings and
 * input lines. Each figure carries a key, a label, a value and an alarm flag. The helpers choose
 * their wording from the plan's flags and optional values. Numbers all go through Fixed, so metres
 * show two decimals, centimetres one, and angles one.
 */
#include "RoomPlanText.h"

#include <cmath>

namespace {

QString Fixed(double value, int decimals) {
    // A rounded -0.0 reads as 0.
    const double shown = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(shown == 0.0 ? 0.0 : shown, 'f', decimals);
}

QString Cm(double cm) {
    return Fixed(cm, 1) + QStringLiteral(" cm");
}

QString EdgeName(Edge edge) {
    switch (edge) {
    case Edge::Top:
        return QStringLiteral("bovenrand");
    case Edge::Bottom:
        return QStringLiteral("onderrand");
    case Edge::Left:
        return QStringLiteral("linkerrand");
    // Any value other than top, bottom or left reads as the right edge.
    default:
        return QStringLiteral("rechterrand");
    }
}

QString BrightnessWords(Brightness b) {
    switch (b) {
    case Brightness::TooDark:
        return QStringLiteral("te donker");
    case Brightness::DarkenedRoom:
        return QStringLiteral("verduisterde zaal");
    case Brightness::HalfDarkened:
        return QStringLiteral("half verduisterd");
    default:
        return QStringLiteral("ook met licht in de zaal");
    }
}

RoomPlanFigure Keystone(const RoomPlan& plan) {
    // When the image is not whole, the widths are left out and the figure raises the alarm
    // instead.
    if (!plan.imageWhole)
        return {"trapezium", QStringLiteral("Trapezium"),
                QStringLiteral("het beeld valt niet helemaal op het scherm"), true};
    return {"trapezium", QStringLiteral("Trapezium"),
            QStringLiteral("boven %1, onder %2, verschil %3")
                .arg(Cm(plan.topWidthCm), Cm(plan.bottomWidthCm), Cm(plan.keystoneCm))};
}

RoomPlanFigure Remedy(const RoomPlan& plan) {
    QString text;
    // A keystone below 0.05 cm would show as 0.0 in Cm, so no remedy is given. Otherwise the
    // tilt's size is shown with its direction taken from the sign (positive tips the top forward),
    // or else the lens height at the image centre.
    if (std::abs(plan.keystoneCm) < 0.05)
        text = QStringLiteral("niet nodig");
    else
        text = QStringLiteral("scherm %1\u00b0 kantelen (bovenkant naar %2), of objectief op %3")
                   .arg(Fixed(std::abs(plan.tiltDegrees), 1),
                        plan.tiltDegrees > 0 ? QStringLiteral("voren") : QStringLiteral("achteren"),
                        Metres(plan.imageCentre.z));
    return {"remedie", QStringLiteral("Verhelpen"), text};
}

RoomPlanFigure Clearance(const RoomPlan& plan) {
    RoomPlanFigure figure{"bundel", QStringLiteral("Bundel boven de hoofden"), {}};
    // An empty clearance stands for no rows between screen and projector. A known first hit on the
    // heads raises the alarm.
    if (!plan.clearanceCm) {
        figure.value = QStringLiteral("geen rijen tussen scherm en projector");
    } else if (plan.hitsHeadsFrom) {
        figure.value = QStringLiteral("%1: de bundel raakt de hoofden vanaf %2")
                           .arg(Cm(*plan.clearanceCm), Metres(*plan.hitsHeadsFrom));
        figure.alarm = true;
    } else {
        figure.value = Cm(*plan.clearanceCm);
    }
    return figure;
}

RoomPlanFigure Rows(const RoomPlan& plan) {
    RoomPlanFigure figure{"rijen", QStringLiteral("Rijen"), {}};
    // When the rows are reversed, the figure reports both positions and raises the alarm.
    if (plan.firstRowBehindLast) {
        figure.value = QStringLiteral("eerste rij op %1 ligt achter de laatste op %2")
                           .arg(Metres(plan.firstRow), Metres(plan.lastRow));
        figure.alarm = true;
        return figure;
    }
    // The count fills %1 first, so the second arg call fills the lowest remaining markers, %2 and
    // %3.
    figure.value = QStringLiteral("%1 rijen, eerste op %2, laatste op %3")
                       .arg(plan.rows.size())
                       .arg(Metres(plan.firstRow), Metres(plan.rows.back()));
    return figure;
}

QString ProjectorPlace(const RoomPlan& plan) {
    switch (plan.projectorAmongRows) {
    case ProjectorAmongRows::BeforeFirst:
        return QStringLiteral("voor de eerste rij");
    case ProjectorAmongRows::Between:
        // Example: 3 rows before the projector gives "tussen rij 3 en 4".
        return QStringLiteral("tussen rij %1 en %2")
            .arg(plan.rowsBeforeProjector)
            .arg(plan.rowsBeforeProjector + 1);
    case ProjectorAmongRows::BehindLast:
        return QStringLiteral("achter de laatste rij");
    default:
        return QStringLiteral("geen rijen");
    }
}

RoomPlanFigure Pair(const RoomPlan& plan) {
    RoomPlanFigure figure{"overvloei", QStringLiteral("Overvloei-paar"), {}};
    // An empty mismatch means one of the pair's images is not whole on the screen.
    if (plan.inputs.second == SecondProjector::None)
        figure.value = QStringLiteral("geen tweede projector");
    else if (!plan.pairMismatchMm)
        figure.value = QStringLiteral("een beeld valt niet helemaal op het scherm");
    else
        figure.value = QStringLiteral("hoeken tot %1 mm uit elkaar, aan de %2")
                           .arg(Fixed(*plan.pairMismatchMm, 1), EdgeName(plan.pairMismatchEdge));
    return figure;
}

} // namespace

// Example: 3.456 rounds to "3.46 m".
QString Metres(double metres) {
    return Fixed(metres, 2) + QStringLiteral(" m");
}

// The order of this list is the order of the sheet's results table.
std::vector<RoomPlanFigure> RoomPlanFigures(const RoomPlan& plan) {
    std::vector<RoomPlanFigure> figures;
    figures.push_back(
        {"beeld", QStringLiteral("Beeld (B \u00d7 H)"),
         QStringLiteral("%1 \u00d7 %2").arg(Metres(plan.imageWidth), Metres(plan.imageHeight))});
    figures.push_back({"kantelhoek", QStringLiteral("Kantelhoek"),
                       Fixed(plan.tiltDegrees, 1) + QStringLiteral("\u00b0")});
    figures.push_back(Keystone(plan));
    figures.push_back({"hoogte", QStringLiteral("Beeldhoogte op het scherm"),
                       plan.imageWhole ? Cm(plan.heightOnScreenCm) : QStringLiteral("-")});
    figures.push_back(Remedy(plan));
    figures.push_back(Clearance(plan));
    figures.push_back(Rows(plan));
    figures.push_back({"projector", QStringLiteral("Projector staat"), ProjectorPlace(plan)});
    figures.push_back({"zitplaatsen", QStringLiteral("Zitplaatsen"), QString::number(plan.seats)});
    // Only TooDark raises the alarm on brightness.
    figures.push_back({"helderheid", QStringLiteral("Helderheid"),
                       QStringLiteral("%1 lx, %2 cd/m\u00b2: %3")
                           .arg(Fixed(plan.illuminanceLux, 0), Fixed(plan.luminance, 0),
                                BrightnessWords(plan.brightness)),
                       plan.brightness == Brightness::TooDark});
    figures.push_back(
        {"grootste", QStringLiteral("Breedste beeld bij 100 lx"), Metres(plan.widestAt100Lux)});
    figures.push_back(Pair(plan));
    return figures;
}

std::vector<QString> RoomPlanWarnings(const RoomPlan& plan) {
    std::vector<QString> warnings;
    // Each warning comes from one flag of the plan. With no flags set, the list is empty and the
    // sheet adds no warning paragraph.
    if (plan.projectorOutsideRoom)
        warnings.push_back(QStringLiteral("De projector staat buiten de zaal: %1 van het scherm in "
                                          "een zaal van %2.")
                               .arg(Metres(plan.distance), Metres(plan.inputs.roomLength)));
    if (plan.screenAboveCeiling)
        warnings.push_back(QStringLiteral("De bovenkant van het scherm komt boven het plafond."));
    if (plan.imageAboveCeiling)
        warnings.push_back(QStringLiteral("De bovenkant van het beeld komt boven het plafond."));
    if (plan.firstRowBehindLast)
        warnings.push_back(QStringLiteral("De eerste rij ligt achter de laatste."));
    return warnings;
}

std::vector<RoomPlanFigure> RoomPlanInputTexts(const RoomPlanInputs& in) {
    // kSecond is indexed by the value of in.second, so its order has to follow the SecondProjector
    // enum. The last-row factor is printed as a plain number.
    static const char* const kSecond[] = {"geen", "boven elkaar", "naast elkaar"};
    return {
        {"zaal", QStringLiteral("Zaal (l \u00d7 b \u00d7 h)"),
         QStringLiteral("%1 \u00d7 %2 \u00d7 %3")
             .arg(Metres(in.roomLength), Metres(in.roomWidth), Metres(in.ceilingHeight))},
        {"scherm", QStringLiteral("Onderkant scherm"), Metres(in.screenBottom)},
        {"winst", QStringLiteral("Schermwinst"), Fixed(in.screenGain, 2)},
        {"objectief", QStringLiteral("Objectief boven de vloer"), Metres(in.lensHeight)},
        {"lumen", QStringLiteral("Lichtstroom"), Fixed(in.lumen, 0) + QStringLiteral(" lm")},
        {"tweede", QStringLiteral("Tweede projector"),
         QStringLiteral("%1, objectieven %2 uit elkaar")
             .arg(QString::fromUtf8(kSecond[static_cast<int>(in.second)]), Cm(in.lensSpacingCm))},
        {"laatste", QStringLiteral("Laatste rij"),
         QStringLiteral("%1 \u00d7 de beeldhoogte").arg(in.lastRowFactor)},
        {"hoofd", QStringLiteral("Hoofdhoogte zittend"), Metres(in.headHeight)},
        {"rij", QStringLiteral("Rijafstand, stoelbreedte"),
         QStringLiteral("%1, %2").arg(Metres(in.rowPitch), Metres(in.seatWidth))},
    };
}
