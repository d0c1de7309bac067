/*
 * Recolours the three tutorial objects, passing over unset ones and those without an Image.
 */
#include "screens/Settuto.h"

#include "platform/ui/Image.h"

void Settuto::SetColor(engine::Color color) {
    for (engine::GameObject* o : {tuto1, tuto2, tuto3})
        if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->color = color;
}
