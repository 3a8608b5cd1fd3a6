#include "Adversaire.h"

namespace analyse {

PlanAdversaire PlanifierAdversaire(
    const Tirage & /*plaques*/, std::int32_t /*cible*/, int /*force*/, std::uint64_t /*graine*/)
{
    return {};
}

const Trouvaille *ReponseA(const PlanAdversaire &plan, double secondes)
{
    const Trouvaille *reponse = nullptr;
    for (const Trouvaille &t : plan.Trouvailles) {
        if (t.Secondes > secondes)
            break;
        reponse = &t;
    }
    return reponse;
}

} // namespace analyse
