plinthor_test_dir(test_durability DIR durability LABEL durability LIBS plinthor_engine)
