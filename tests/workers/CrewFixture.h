/*
 * Builds a whole worker crew without a scene file: one spawner, its groups and their buses, all
 * under one site object. MakeCrew wires everything while the site is switched off, then activates
 * it, makes the workers and runs one frame. Tests then call the spawner and watch the groups, the
 * buses and the counters below.
 */
#pragma once

#include "engine/GameObject.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"
#include "workers/BussScript.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeList.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include <memory>
#include <vector>

// A crew made in code: a spawner with `maxWorkers` hidden workers, and group scripts
// whose buses drive 20 units in, unload and drive 20 units out.
class CrewFixture : public BuildingFixture {
protected:
    // The spawner keeps a pointer to this list, so it is a member and not a local of MakeCrew.
    Helpers::EmployeeList templates;
    Managers::EmployeeSpawner* spawner = nullptr;
    std::vector<Helpers::EmployeeGroupScript*> groups;

    // `busesPerGroup` has one entry per group: {3} makes one group with three buses, {1, 1} two
    // groups with one bus each.
    void MakeCrew(int maxWorkers, const std::vector<int>& busesPerGroup, bool multiPath, bool multiGroup) {
        engine::GameObject& templ = world.CreateTemplate("WorkerTemplate");
        templ.AddComponent<Helpers::EmployeeScript>();
        templates.employees = {templ.GetComponent<Helpers::EmployeeScript>()};
        engine::GameObject& site = world.CreateObject("Site");
        site.SetActive(false); // everything wired before the first frame
        spawner = &site.AddComponent<Managers::EmployeeSpawner>();
        spawner->employee = &templates;
        spawner->isMultiPathBuilding = multiPath;
        spawner->isMultiGroupBuilding = multiGroup;
        spawner->MaxEmployeesSpawn = maxWorkers;
        for (std::size_t g = 0; g < busesPerGroup.size(); ++g) {
            auto& group = world.CreateObject("Group", &site).AddComponent<Helpers::EmployeeGroupScript>();
            group.workerGroupIndex = static_cast<int>(g);
            for (int b = 0; b < busesPerGroup[g]; ++b) {
                engine::GameObject& busObject = world.CreateObject("Bus", &site);
                // Buses start switched off; tests take an active bus as one that has been sent
                // out.
                busObject.SetActive(false);
                auto& bus = busObject.AddComponent<Helpers::BussScript>();
                bus.index = b;
                bus.employeeGroupScript = &group;
                // Both paths meet at the origin, where the workers get off: in from x = -20, out
                // to x = 20.
                bus.comingPath = {Point(site, {-20.0f, 0.0f, 0.0f}), Point(site, {0.0f, 0.0f, 0.0f})};
                bus.goingPath = {Point(site, {0.0f, 0.0f, 0.0f}), Point(site, {20.0f, 0.0f, 0.0f})};
                group.buss.push_back(&bus);
            }
            spawner->employeeGroupScript.push_back(&group);
            groups.push_back(&group);
        }
        site.SetActive(true);
        spawner->SpawnEmployees();
        driver.StepFrames(1);
    }

    engine::Transform* Point(engine::GameObject& parent, glm::vec3 at) {
        engine::GameObject& p = world.CreateObject("Point", &parent);
        p.transform().SetPosition(at);
        return &p.transform();
    }

    // Reads through `spawner`, which is null until MakeCrew has run.
    int Arrived() const { return spawner->employeeCount; }
    // Workers let off so far, by the unit they joined (bus index).
    int ActiveWorkers() const {
        int n = 0;
        for (auto* w : spawner->employeeList) {
            // ActiveSelf asks for the worker's own switch, so a crew just made counts 0.
            n += w->gameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }
};
