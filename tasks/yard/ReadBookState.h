/// A prisoner reads a few pages on a bench.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/BenchActivityState.h"

class Book;

class ReadBookState final : public BenchActivityState {
public:
    ReadBookState(Prisoner& prisoner, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void Read();
    void CloseBook();

    Ref<Book> _book;
    bool _isOpen = false;
};
