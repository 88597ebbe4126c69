#include "editors/GBitEditor.h"
#include "editors/GDoubleSpinBox.h"
#include "editors/GLineEdit.h"
#include "editors/GTextButton.h"
#include "editors/GTreeView.h"
#include "support/RoundingTexts.h"
#include "support/main/TestMain.h"
#include "uikit/ElidedLabel.h"
#include "uikit/GListDialog.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QStaticText>
#include <QtTest>

#include <cmath>

// Widgets whose size comes from a text. Text is laid out in fractions of a pixel; a size that
// rounds the text's width down cuts its last pixel, so each widget is given a text whose
// advance ends in a fraction below one half.
class TestTextExtents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeHoldsTheWholeText_data();
    void sizeHoldsTheWholeText();
    void hexDigitsFitTheirField();
};

void TestTextExtents::sizeHoldsTheWholeText_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("base");

    const QString japanese = QStringLiteral("\u30d5\u30a9\u30eb\u30c0\u30fc\u306f\u307e\u3060"
                                            "\u3042\u308a\u307e\u305b\u3093");
    for (const char* widget :
         {"tree view", "text button", "elided label", "line edit", "spin box", "list dialog"}) {
        QTest::addRow("%s, Latin", widget)
            << QString::fromLatin1(widget) << QStringLiteral("No folders yet");
        QTest::addRow("%s, Japanese", widget) << QString::fromLatin1(widget) << japanese;
    }
}

void TestTextExtents::sizeHoldsTheWholeText()
{
    QFETCH(QString, widget);
    QFETCH(QString, base);

    // What the widget gives its text, and what the text needs, in pixels.
    int given = 0;
    qreal needed = 0;
    if (widget == "tree view") {
        GTreeView view;
        const QString text = RoundingTexts::roundingDown(view.placeholderFont(), base);
        view.setPlaceholderText(text);
        given = view.sizeHint().width() - 20;
        needed = RoundingTexts::advance(view.placeholderFont(), text);
        QStaticText laidOut(text);
        laidOut.prepare(QTransform(), view.placeholderFont());
        QVERIFY(view.sizeHint().height() >= laidOut.size().height());
    } else if (widget == "text button") {
        GTextButton button(nullptr);
        button.setPadding(0);
        const QString text = RoundingTexts::roundingDown(button.font(), base);
        button.setText(text);
        const QRectF bounds = QFontMetricsF(button.font()).boundingRect(text);
        given = button.sizeHint().width();
        needed = bounds.width();
        QVERIFY2(
            button.sizeHint().height() >= bounds.height(),
            qPrintable(
                QStringLiteral("%1 < %2").arg(button.sizeHint().height()).arg(bounds.height())));
    } else if (widget == "elided label") {
        ElidedLabel label(QString(), nullptr, Qt::ElideMiddle);
        const QString text = RoundingTexts::roundingDown(label.font(), base);
        label.setText(text);
        given = label.sizeHint().width() - label.contentsMargins().left() -
                label.contentsMargins().right();
        needed = RoundingTexts::advance(label.font(), text);
        // At its own size the label shows its whole text, not an ellipsis.
        label.resize(label.sizeHint());
        QCOMPARE(label.shownText(), text);
    } else if (widget == "line edit") {
        GLineEdit edit(nullptr);
        const QString text = RoundingTexts::roundingDown(edit.font(), base);
        edit.setMinMaxValue(text, text);
        given = std::min(edit.minimumWidth(), edit.maximumWidth()) - 6;
        needed = RoundingTexts::advance(edit.font(), text);
    } else if (widget == "spin box") {
        GDoubleSpinBox spin(nullptr);
        spin.ensurePolished();
        const QString text = RoundingTexts::roundingDown(spin.font(), base);
        given = spin.getMinimumSize(text).width() - 35;
        needed = RoundingTexts::advance(spin.font(), text);
    } else if (widget == "list dialog") {
        GListDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("Message"));
        const QFont font = dialog.ui().mList->font();
        const QString text = RoundingTexts::roundingDown(font, base);
        dialog.adaptListWidgetSize(text);
        // The entry's room: the list's share of the dialog less its margins.
        given = dialog.width() - 100;
        needed = RoundingTexts::advance(font, text);
    } else {
        QFAIL(qPrintable(widget));
    }
    QVERIFY2(given >= needed, qPrintable(QStringLiteral("%1 < %2").arg(given).arg(needed)));
}

void TestTextExtents::hexDigitsFitTheirField()
{
    // Some widths of four digits per 16 bits end in a fraction below one half.
    QLineEdit edit;
    const QFontMetricsF metrics(edit.font());
    for (int bits = 4; bits <= 64; bits += 4) {
        GBitEditor::setHexEditWidth(&edit, bits);
        const qreal narrowest = bits * metrics.horizontalAdvance(QStringLiteral("ffff")) / 16;
        const qreal widest = bits * metrics.horizontalAdvance(QStringLiteral("DDDD")) / 16;
        QVERIFY2(edit.minimumWidth() - 6 >= narrowest, qPrintable(QString::number(bits)));
        QVERIFY2(edit.maximumWidth() - 6 >= widest, qPrintable(QString::number(bits)));
    }
}

QY_TEST_MAIN(TestTextExtents)
#include "test_text_extents.moc"
