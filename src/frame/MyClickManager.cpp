/*
 * Keeps the list of pointer records and passes each registration, key or brightness on to the
 * record of its object. Registrations and keys create a missing record through recordOf; the other
 * calls go through find and do nothing, or return false, for an unknown object. Records are held
 * in order of registration and searched one by one. Each owns its subscriptions, so erasing it
 * ends its listening.
 */
#include "frame/MyClickManager.h"

#include "frame/IFScene.h"
#include "frame/Main.h"
#include "frame/MyClick.h"

namespace pellimo {

MyClickManager::MyClickManager(Main& main, double commonDownMeido)
    : main_(main), commonDownMeido(commonDownMeido) {}

MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(DisplayObject& object, PointerCallback onClick) {
    addEventListenerDownUp(object, {}, std::move(onClick));
}

void MyClickManager::addEventListener2(MovieClip& clip, PointerCallback onClick) {
    pressableRecordOf(clip).setPressAndRelease({}, std::move(onClick), MyClick::Style::TwoFrames);
}

void MyClickManager::addEventListenerUP(DisplayObject& object, PointerCallback onRelease) {
    // Uses recordOf, so a new record keeps a press brightness of 0 instead of the common one.
    recordOf(object).setPressAndRelease({}, std::move(onRelease), MyClick::Style::AnyRelease);
}

void MyClickManager::addEventListenerDown(DisplayObject& object, PointerCallback onPress) {
    addEventListenerDownUp(object, std::move(onPress), {});
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, PointerCallback onPress,
                                            PointerCallback onRelease) {
    pressableRecordOf(object).setPressAndRelease(std::move(onPress), std::move(onRelease),
                                                 MyClick::Style::Plain);
}

void MyClickManager::addEventListenerMove(DisplayObject& object, PointerCallback onDrag) {
    recordOf(object).setDrag(std::move(onDrag));
}

void MyClickManager::addEventListenerOut(DisplayObject& object, PointerCallback onRollOut) {
    recordOf(object).setRollOut(std::move(onRollOut));
}

void MyClickManager::addEventListenerOver(DisplayObject& object, PointerCallback onRollOver) {
    recordOf(object).setRollOver(std::move(onRollOver));
}

void MyClickManager::setKey(DisplayObject& object, int key) {
    // A record made just for a key has no subscription: hitCheck finds it, but listeners() leaves
    // it out.
    recordOf(object).key = key;
}

void MyClickManager::setKeySUB(DisplayObject& object, int key) {
    recordOf(object).key_sub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const {
    // The lookup compares the target itself and does not climb to its parents, so an event on an
    // unregistered child gives 0.
    const MyClick* record = find(event.target.get());
    return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key_sub : 0;
}

void MyClickManager::setDownMeido(DisplayObject& object, double brightness) {
    // Call this after the press or click registration, which sets the common brightness again.
    if (MyClick* record = find(&object)) record->meido = brightness;
}

void MyClickManager::setDefaultMeido(DisplayObject& object, double brightness) {
    if (MyClick* record = find(&object)) record->setRestBrightness(brightness);
}

void MyClickManager::setClickFlg(DisplayObject& object, bool enabled) {
    if (MyClick* record = find(&object)) record->clickFlg = enabled;
}

bool MyClickManager::getClickFlg(const DisplayObject& object) const {
    const MyClick* record = find(&object);
    return record && record->clickFlg;
}

bool MyClickManager::downCancel(DisplayObject& object) {
    MyClick* record = find(&object);
    return record && record->letGo();
}

bool MyClickManager::is_down(const DisplayObject& object) const {
    const MyClick* record = find(&object);
    // down_flg alone is not enough, since the pointer may have left the object without a roll-out
    // having cleared it.
    return record && record->pressed() && record->underPointer();
}

DisplayObject* MyClickManager::searchUpErrorMC() const {
    for (const auto& record : myClickArr) {
        if (record->obj && record->pressed() && !record->underPointer()) return record->obj.get();
    }
    return nullptr;
}

void MyClickManager::removeEventListener(DisplayObject& object) {
    // A callback already posted to the timer is not cancelled by this.
    std::erase_if(myClickArr, [&](const auto& record) { return record->obj.get() == &object; });
}

void MyClickManager::removeEventListenerAll(DisplayObject& target) {
    // The record of the target is emptied instead of erased, so its keys survive and callbacks of
    // every kind can be registered anew.
    if (MyClick* own = find(&target)) own->clear();
    std::erase_if(myClickArr, [&](const auto& record) {
        const DisplayObject* object = record->obj.get();
        return object && object != &target && object->isBelow(target);
    });
}

void MyClickManager::moveTimerStopAll() {
    // Only the drag steps end. The objects stay pressed, so a release can still report a click,
    // and the next press connects a new step.
    for (const auto& record : myClickArr) record->stopDragStep();
}

std::vector<DisplayObject*> MyClickManager::listeners() const {
    std::vector<DisplayObject*> objects;
    for (const auto& record : myClickArr) {
        if (record->obj && record->listening()) objects.push_back(record->obj.get());
    }
    return objects;
}

MyClick* MyClickManager::find(const DisplayObject* object) const {
    // The record of a dead object yields null too, so without this test a null target would match
    // it.
    if (!object) return nullptr;
    for (const auto& record : myClickArr) {
        if (record->obj.get() == object) return record.get();
    }
    return nullptr;
}

MyClick& MyClickManager::recordOf(DisplayObject& object) {
    if (MyClick* record = find(&object)) return *record;
    // The list grows only here, so this is enough to keep the records of dead objects from piling up.
    std::erase_if(myClickArr, [](const auto& record) { return !record->obj; });
    // The root and the scenes keep their brightness, or a press on them would tint the whole
    // screen.
    const bool wholeScreen = &object == &main_ || dynamic_cast<const IFScene*>(&object);
    // The list holds pointers, so the returned reference stays valid while the list grows, until
    // this record itself is erased.
    return *myClickArr.emplace_back(std::make_unique<MyClick>(main_.platform, object, wholeScreen));
}

MyClick& MyClickManager::pressableRecordOf(DisplayObject& object) {
    MyClick& record = recordOf(object);
    // Set on every call, even when the record then ignores the registration as a duplicate.
    record.meido = commonDownMeido;
    return record;
}

}  // namespace pellimo
