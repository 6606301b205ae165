/// The points on a prisoner's body where the things that he holds are attached.
#pragma once

#include "platform/scene/Component.h"

// Offers attachment points and keeps no record of what hangs on them. Whoever attaches an object
// must also take it off, and nothing here prevents two objects from sharing a point.
class PrisonerContainers final : public Component {
public:
    // Each string repeats the name of its field. A new point needs the field, the matching string
    // and an accessor below.
    Required<SceneObject> medicineContainer{"medicineContainer"};
    Required<SceneObject> trayContainer{"trayContainer"};
    // The guitar has three points, and so has the book, because one object is held differently at
    // each stage. Passing from one stage to the next means moving the object to another point.
    Required<SceneObject> guitarMovingContainer{"guitarMovingContainer"};
    Required<SceneObject> guitarPlayingContainer{"guitarPlayingContainer"};
    Required<SceneObject> guitarLeavingContainer{"guitarLeavingContainer"};
    Required<SceneObject> bookMovingContainer{"bookMovingContainer"};
    Required<SceneObject> bookReadingContainer{"bookReadingContainer"};
    Required<SceneObject> bookLeavingContainer{"bookLeavingContainer"};
    // The ball has a separate point for moving, like the guitar and the book, but none for
    // leaving.
    Required<SceneObject> ballContainer{"ballContainer"};
    Required<SceneObject> ballMovingContainer{"ballMovingContainer"};
    Required<SceneObject> barbellContainer{"barbellContainer"};
    Required<SceneObject> bucketContainer{"bucketContainer"};
    Required<SceneObject> mopContainer{"mopContainer"};
    // The mop and the bucket each have a second point for cleaning, apart from the plain one
    // above.
    Required<SceneObject> cleaningMopContainer{"cleaningMopContainer"};
    Required<SceneObject> cleaningBucketContainer{"cleaningBucketContainer"};
    Required<SceneObject> paperContainer{"paperContainer"};
    Required<SceneObject> parcelContainer{"parcelContainer"};
    Required<SceneObject> phoneContainer{"phoneContainer"};
    Required<SceneObject> razorContainer{"razorContainer"};
    Required<SceneObject> dartContainer{"dartContainer"};
    Required<SceneObject> shampooContainer{"shampooContainer"};

    // The accessors are const but return a mutable object, so code that holds a const
    // PrisonerContainers can still attach things to the points.
    SceneObject& MedicineContainer() const { return *medicineContainer; }
    SceneObject& TrayContainer() const { return *trayContainer; }
    SceneObject& GuitarMovingContainer() const { return *guitarMovingContainer; }
    SceneObject& GuitarPlayingContainer() const { return *guitarPlayingContainer; }
    SceneObject& GuitarLeavingContainer() const { return *guitarLeavingContainer; }
    SceneObject& BookMovingContainer() const { return *bookMovingContainer; }
    SceneObject& BookReadingContainer() const { return *bookReadingContainer; }
    SceneObject& BookLeavingContainer() const { return *bookLeavingContainer; }
    SceneObject& BallContainer() const { return *ballContainer; }
    SceneObject& BallMovingContainer() const { return *ballMovingContainer; }
    SceneObject& BarbellContainer() const { return *barbellContainer; }
    SceneObject& BucketContainer() const { return *bucketContainer; }
    SceneObject& MopContainer() const { return *mopContainer; }
    SceneObject& CleaningMopContainer() const { return *cleaningMopContainer; }
    SceneObject& CleaningBucketContainer() const { return *cleaningBucketContainer; }
    SceneObject& PaperContainer() const { return *paperContainer; }
    SceneObject& ParcelContainer() const { return *parcelContainer; }
    SceneObject& PhoneContainer() const { return *phoneContainer; }
    SceneObject& RazorContainer() const { return *razorContainer; }
    SceneObject& DartContainer() const { return *dartContainer; }
    SceneObject& ShampooContainer() const { return *shampooContainer; }
};
