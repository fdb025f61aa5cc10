// SPDX-License-Identifier: MIT
#include "recording_form.h"

#include <string>

#include "viewer/view_table.h"

namespace velmora::testing {

// Points each fake control back at this form, so all their calls pass through record. One option
// is created per view of kViewTable, and one box per display box and frame holder.
RecordingForm::RecordingForm() {
    list_.form = this;
    label3_.form = this;
    label3_.name = "Label3";
    // Each box starts with a picture of its own, one pixel whose value is
    // the box's number, so a log or a comparison can tell them apart.
    const auto addBox = [this](std::string_view boxName) {
        const std::string name(boxName);
        // Takes the digits after "Picture": "Picture12" gives 12, which becomes the single palette
        // colour of that box's one-pixel picture.
        const auto number =
            std::uint32_t(std::stoul(name.substr(std::string_view("Picture").size())));
        FakePictureBox& box = pictures_[name];
        box.form = this;
        box.name = name;
        box.picture = std::make_shared<const PictureObject>(PictureObject{1, 1, {number}, {0}, {}});
    };
    for (const ViewEntry& view : kViewTable) {
        FakeOption& option = options_[std::string(view.optionButton)];
        option.form = this;
        option.name = view.optionButton;
        addBox(view.displayBox);
        for (const std::string_view holder : view.frameHolders) addBox(holder);
    }
}

// The operation is keyed as "control.operation", the same form record builds. With afterCalls 1,
// the first matching call passes (1 becomes 0) and the second throws (0 becomes -1). Later calls
// pass again, because the count never returns to 0.
void RecordingForm::failOn(std::string operation, int afterCalls) {
    failures_[std::move(operation)] = afterCalls;
}

// Writes the values directly without going through record, so choosing leaves no log entry. Only
// the named option ends up true.
void RecordingForm::choose(std::string_view option) {
    for (auto& [name, button] : options_) {
        button.value = (name == option);
    }
}

// The box must be one the constructor created, since find's result is used without a check.
PictureHandle RecordingForm::picture(std::string_view box) const {
    return pictures_.find(box)->second.picture;
}

const std::vector<PictureHandle>& RecordingForm::assigned(std::string_view box) const {
    return pictures_.find(box)->second.assigned;
}

// Throws before logging, and each fake calls record before changing its state. A failed call is
// therefore neither logged nor applied.
void RecordingForm::record(const std::string& control, const std::string& operation) {
    const std::string entry = control + "." + operation;
    if (auto failure = failures_.find(entry); failure != failures_.end()) {
        if (failure->second-- == 0) {
            throw ControlError(control, operation, "made to fail by the test");
        }
    }
    log.push_back(entry);
}

ListBox& RecordingForm::listBox(std::string_view name) {
    // Only List1 and Label3 exist; any other name throws ControlError just as an unknown option or
    // box does.
    if (name != "List1") throw ControlError(std::string(name), "listBox", "no such list box");
    return list_;
}

Label& RecordingForm::label(std::string_view name) {
    if (name != "Label3") throw ControlError(std::string(name), "label", "no such label");
    return label3_;
}

OptionButton& RecordingForm::optionButton(std::string_view name) {
    auto it = options_.find(name);
    if (it == options_.end()) {
        throw ControlError(std::string(name), "optionButton", "no such option button");
    }
    return it->second;
}

PictureBox& RecordingForm::pictureBox(std::string_view name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        throw ControlError(std::string(name), "pictureBox", "no such picture box");
    }
    return it->second;
}

void RecordingForm::FakeList::Clear() {
    form->record("List1", "Clear");
    items.clear();
    // Resets the selection to -1, the value ListIndex then returns while nothing is chosen.
    selected = -1;
}

void RecordingForm::FakeList::AddItem(std::string_view text) {
    form->record("List1", "AddItem");
    items.emplace_back(text);
}

int RecordingForm::FakeList::ListIndex() const {
    form->record("List1", "ListIndex");
    return selected;
}

std::string RecordingForm::FakeList::List(int index) const {
    form->record("List1", "List");
    // at throws std::out_of_range for an index outside the current items, including -1.
    return items.at(static_cast<std::size_t>(index));
}

void RecordingForm::FakeLabel::setCaption(std::string_view text) {
    form->record(name, "setCaption");
    caption = std::string(text);
}

bool RecordingForm::FakeOption::Value() const {
    form->record(name, "Value");
    return value;
}

PictureHandle RecordingForm::FakePictureBox::Picture() const {
    form->record(name, "Picture");
    return picture;
}

void RecordingForm::FakePictureBox::setPicture(PictureHandle p) {
    form->record(name, "setPicture");
    picture = std::move(p);
    // Keeps every assignment in order, repeats included, so tests can read the whole history
    // through assigned.
    assigned.push_back(picture);
}

}  // namespace velmora::testing
