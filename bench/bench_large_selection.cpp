// Edits of the tags and notes of a large selection, with the panes that follow them alive: the
// right side bar shows every design of the catalog as selected, the tags box and the filter
// model watch the catalog. Each case is one user action; the catalog is put back (by undo or by
// the opposite edit) outside the measured time.
//
// Goal: removing or renaming a tag that 40,000 selected designs carry takes at most 0.5 s
// (BM_RemoveTagInTagsBox/40000, BM_RenameTagInTagsBox/40000), and so does Edit > Undo of a
// tag change on them (BM_UndoTagRemoval/40000, BM_UndoTagAddition/40000). A key typed into the
// notes with 40,000 designs selected shows within 60 ms (BM_TypeKeysIntoNotes/40000).
#include "app/UndoRedoActions.h"
#include "browser/FilterModel.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "browser/TagController.h"
#include "browser/TagLabel.h"
#include "browser/TagWidget.h"
#include "browser/TagsBox.h"

#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/SelectionModel.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/GSettingsBase.h"
#include "properties/GUndoStack.h"
#include "uikit/GAction.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

const QString kFlowers = QStringLiteral("flowers");
const QString kSpring = QStringLiteral("spring");
const QString kBlossoms = QStringLiteral("blossoms");

// Points the settings at a temporary file before anything reads them.
bool isolateSettings(const QTemporaryDir& dir)
{
    GSettingsBase::setIniFile(dir.filePath(QStringLiteral("settings.ini")));
    return true;
}

// A catalog of count designs, all tagged "flowers" and every other one "spring" too, all of
// them selected.
struct SelectionFixture
{
    explicit SelectionFixture(int count)
    {
        IFileList files;
        files.reserve(count);
        for (int i = 0; i < count; ++i) {
            QSharedPointer<File> file(new File(project.data()));
            file->setAbsoluteFilePath(
                QStringLiteral("/home/user/Designs/Set %1/Rose %2.pes").arg(i / 500).arg(i));
            file->setDesignSize(QSizeF(40 + i % 160, 30 + (i * 7) % 170));
            file->tagsProp()->setValueWithoutUndoAndAnnounceChange(
                i % 2 ? QStringList{kFlowers} : QStringList{kFlowers, kSpring});
            files.append(file);
        }
        project->setFiles(files);
        project->setAllTags({kFlowers, kSpring});

        filter = std::make_unique<FilterModel>(project);
        filter->setDirectory(QStringLiteral("/home/user/Designs"));
        selection = std::make_unique<SelectionModel>(project);
        tagsBox = std::make_unique<TagsBox>(nullptr, project, filter.get());
        sidebar = std::make_unique<RightSidebar>(nullptr, project, selection.get());
        selection->setSelection(filter->filteredFiles());
    }

    GUndoStack* undoStack() const { return project->undoStack(); }
    TagWidget* tagWidget() const { return sidebar->propertiesBox()->tagWidget(); }
    TagLabel* chip(const QString& tag) const
    {
        for (TagLabel* chip : tagWidget()->chips()) {
            if (chip->text() == tag)
                return chip;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    bool isolated = isolateSettings(dir);
    QSharedPointer<Project> project{new Project};
    std::unique_ptr<FilterModel> filter;
    std::unique_ptr<SelectionModel> selection;
    std::unique_ptr<TagsBox> tagsBox;
    std::unique_ptr<RightSidebar> sidebar;
};

// Runs the events that the edit left for the event loop (deferred deletions, queued refreshes),
// as the window would right after the edit.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tags box's Remove tag, answered with Yes: the tag leaves the catalog and every design.
void BM_RemoveTagInTagsBox(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    TagController controller(fixture.project);
    for (auto _ : state) {
        controller.removeTags({kFlowers});
        settle();
        state.PauseTiming();
        fixture.undoStack()->undo();
        settle();
        state.ResumeTiming();
    }
    state.counters["chips"] = double(fixture.tagWidget()->chips().size());
}
BENCHMARK(BM_RemoveTagInTagsBox)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The tags box's Rename tag: the new name replaces the old one on every design.
void BM_RenameTagInTagsBox(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    TagController controller(fixture.project);
    for (auto _ : state) {
        {
            auto macro = fixture.undoStack()->createMacroBlock(QStringLiteral("rename tag"), true);
            controller.renameTag(kFlowers, kBlossoms);
        }
        settle();
        state.PauseTiming();
        fixture.undoStack()->undo();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenameTagInTagsBox)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Edit > Undo of one change of the selection's tags, made outside the measured time.
void measureUndo(benchmark::State& state, SelectionFixture& fixture,
                 const std::function<void()>& change)
{
    QObject window;
    auto* edit = new UndoRedoActions(fixture.undoStack(), &window);
    for (auto _ : state) {
        state.PauseTiming();
        change();
        settle();
        state.ResumeTiming();
        edit->undoAction()->trigger();
        settle();
    }
}

// Edit > Undo of a removal in the tags box: the tag comes back on every design.
void BM_UndoTagRemoval(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    TagController controller(fixture.project);
    measureUndo(state, fixture, [&controller] { controller.removeTags({kSpring}); });
}
BENCHMARK(BM_UndoTagRemoval)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Edit > Undo of a tag entered in the tag field of the side bar: it leaves every selected
// design and the catalog's list.
void BM_UndoTagAddition(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    measureUndo(state, fixture, [&fixture] { fixture.tagWidget()->addTag(kBlossoms); });
}
BENCHMARK(BM_UndoTagAddition)->Arg(40000)->Unit(benchmark::kMillisecond);

// The X of a chip in the right side bar: the tag leaves every selected design.
void BM_RemoveTagWithChip(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    for (auto _ : state) {
        fixture.tagWidget()->removeTag(fixture.chip(kSpring));
        settle();
        state.PauseTiming();
        fixture.undoStack()->undo();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveTagWithChip)->Arg(40000)->Unit(benchmark::kMillisecond);

// One key typed into the notes of the selected designs.
void BM_TypeIntoNotes(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    auto* notes =
        qobject_cast<QTextEdit*>(fixture.sidebar->propertiesBox()->notesEditor()->widget());
    int i = 0;
    for (auto _ : state) {
        notes->setPlainText(QStringLiteral("stitched %1").arg(i++));
        settle();
    }
}
BENCHMARK(BM_TypeIntoNotes)->Arg(40000)->Unit(benchmark::kMillisecond);

// Keys typed into the notes field of the selected designs, as the window receives them: a word
// and its removal by Backspace, over and over, so that the note stays short. Each iteration is
// one key, up to the field showing the selection's new note.
void BM_TypeKeysIntoNotes(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    auto* notes =
        qobject_cast<QTextEdit*>(fixture.sidebar->propertiesBox()->notesEditor()->widget());
    const QString word = QStringLiteral("stitched");
    int i = 0;
    for (auto _ : state) {
        const int at = i++ % (2 * int(word.size()));
        const bool typing = at < word.size();
        const int key = typing ? Qt::Key_A + (word.at(at).unicode() - 'a') : int(Qt::Key_Backspace);
        const QString text = typing ? word.mid(at, 1) : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(notes, &press);
        QCoreApplication::sendEvent(notes, &release);
        settle();
    }
    state.counters["steps"] = double(fixture.undoStack()->count());
}
BENCHMARK(BM_TypeKeysIntoNotes)->Arg(40000)->Unit(benchmark::kMillisecond);

// The selected designs leave the catalog (their folder removed from the library): the
// selection lets them go and the side bar with them.
void BM_RemoveSelectedDesigns(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<SelectionFixture>(int(state.range(0)));
        settle();
        state.ResumeTiming();
        fixture->project->setFiles({});
        settle();
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveSelectedDesigns)->Arg(40000)->Unit(benchmark::kMillisecond);

// One design of the catalog leaves it outside the undo history (a rescan dropped its deleted
// file), with and without a history of a tag and a note given to every design: the history lets
// go of the design in each of its steps. Each iteration is the change of the catalog's list; the
// design comes back outside the measured time.
void BM_DesignLeavesTheLibrary(benchmark::State& state)
{
    SelectionFixture fixture(int(state.range(0)));
    if (state.range(1) != 0) {
        fixture.tagWidget()->addTag(kBlossoms);
        auto* notes =
            qobject_cast<QTextEdit*>(fixture.sidebar->propertiesBox()->notesEditor()->widget());
        notes->setPlainText(QStringLiteral("stitched"));
        settle();
    }
    for (auto _ : state) {
        state.PauseTiming();
        IFileList files = fixture.project->files();
        const IFilePtr gone = files.takeLast();
        state.ResumeTiming();
        fixture.project->setFiles(files);
        settle();
        state.PauseTiming();
        files.append(gone);
        fixture.project->setFiles(files);
        settle();
        state.ResumeTiming();
    }
    state.counters["steps"] = double(fixture.undoStack()->count());
}
BENCHMARK(BM_DesignLeavesTheLibrary)
    ->Args({40000, 0})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerDataModelPrototypes();
    const int status = runBenchmarks(argc, argv);
    GSettingsBase::setIniFile(QString());
    return status;
}
