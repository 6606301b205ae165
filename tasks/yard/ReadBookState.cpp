/*
 * Reads the held book on a bench: walk to a seat, open the book, repeat the reading clip with a
 * page turn at each event, close the book and leave.
 */
#include "tasks/yard/ReadBookState.h"

#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "player/objects/Book.h"

ReadBookState::ReadBookState(Prisoner& prisoner, Callback<> onCompleted)
    : BenchActivityState(prisoner, std::move(onCompleted), "ReadBookState"), _book(dynamic_cast<Book*>(HeldObject())) {
    DrawRepeats(prisoner.Config().minReadingBookCount, prisoner.Config().maxReadingBookCount);
}

bool ReadBookState::TryStart() {
    return _book && TryWalkToSeat(Then(&ReadBookState::Read));
}

void ReadBookState::TidyUp() {
    BenchActivityState::TidyUp();
    // Set only between Read and CloseBook, so a book that is already closing is not closed again.
    if (std::exchange(_isOpen, false)) _book->PlayClose({});
}

void ReadBookState::Read() {
    Attach(_book->Node(), _prisoner->Containers().BookReadingContainer());
    _book->PlayOpen();
    _isOpen = true;
    Repeat(Trigger::ReadBook, Then(&ReadBookState::CloseBook),
           At(AnimationEvent::TurnPage, {_book, &Book::PlayTurnPage}));
}

void ReadBookState::CloseBook() {
    // The clip goes on looping while the book closes, and must not report again.
    Play(Trigger::SitingInBench);
    Attach(_book->Node(), _prisoner->Containers().BookLeavingContainer());
    _isOpen = false;
    _book->PlayClose({this, [this] {
                          // Closing takes time, and he may have lost the book meanwhile; the
                          // leaving clip starts only if he still holds it.
                          if (HeldObject() == _book) Leave(Trigger::LeaveBook);
                      }});
}
